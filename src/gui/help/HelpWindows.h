#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "common/WindowWhenNeeded.h"

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class TfCentralAjuda;
class TfCreditos;
class TfCredInst;
class TfHTMLViewer;
class TfLinks;
class TfMain;
class TfOla;
class UrlOpener;

// The help and information windows: the help centre and the windows it opens, each made the
// first time it is needed. Wires the main window's " Ajuda" button, its F1 key and its welcome check. The context,
// the viewer, the opener and the main window must outlive this.
class HelpWindows {
public:
    // `openFile` hands a local file to the system's viewer (the booklet PDF); true when it went.
    // Empty: QDesktopServices.
    HelpWindows(AppContext& context, TfHTMLViewer& viewer, UrlOpener& opener, TfMain& fMain,
                std::function<bool(const QString&)> openFile = {});
    ~HelpWindows();
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    // " Ajuda" and F1.
    void ShowHelpCentre();
    // The welcome window (the main window's welcome check and "&5").
    void ShowWelcome();
    // "&1": the booklet in the system's viewer for PDF files; a missing booklet is said.
    void OpenBooklet();

    TfCentralAjuda& CentralAjuda();
    TfLinks& Links();
    TfOla& Ola();
    TfCreditos& Creditos();
    TfCredInst& CredInst();

private:
    AppContext& context_;
    TfMain& fMain_;
    std::function<bool(const QString&)> openFile_;
    WindowWhenNeeded<TfLinks> fLinks_;
    WindowWhenNeeded<TfOla> fOla_;
    WindowWhenNeeded<TfCreditos> fCreditos_;
    WindowWhenNeeded<TfCredInst> fCredInst_;
    WindowWhenNeeded<TfCentralAjuda> fCentralAjuda_;
};

}  // namespace kelvora::gui
