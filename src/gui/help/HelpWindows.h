#pragma once

#include <QString>
#include <functional>
#include <memory>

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

// The help and information windows, made once at start-up: the help centre and the windows it
// opens. Wires the main window's " Ajuda" button, its F1 key and its welcome check. The context,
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

    TfCentralAjuda& CentralAjuda() { return *fCentralAjuda_; }
    TfLinks& Links() { return *fLinks_; }
    TfOla& Ola() { return *fOla_; }
    TfCreditos& Creditos() { return *fCreditos_; }
    TfCredInst& CredInst() { return *fCredInst_; }

private:
    AppContext& context_;
    TfMain& fMain_;
    std::function<bool(const QString&)> openFile_;
    std::unique_ptr<TfLinks> fLinks_;
    std::unique_ptr<TfOla> fOla_;
    std::unique_ptr<TfCreditos> fCreditos_;
    std::unique_ptr<TfCredInst> fCredInst_;
    std::unique_ptr<TfCentralAjuda> fCentralAjuda_;
};

}  // namespace kelvora::gui
