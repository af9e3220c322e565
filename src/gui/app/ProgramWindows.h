#pragma once

#include <memory>

#include "common/WindowWhenNeeded.h"

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class DesktopUrlOpener;
class RegistrationTasks;
class TfAltSal;
class TfAuxOcorr;
class TfDecimoTerceiroNew;
class TfDemissao;
class TfBackup;
class TfDetalheOcorr;
class TfGuias;
class TfFormularios;
class TfHCal;
class TfHistorico;
class TfHol;
class TfMapa;
class TfParam;
class TfPonto;
class TfTools;
class TfHTMLViewer;
class TfRecFerias;
class TfMain;
class ViewerPageDisplay;
struct RegistrationWindows;

// The task windows of the program and the main window's buttons that open them. Each window is
// made the first time it is needed and kept for the program's life. The context, the viewer and
// the main window must outlive this.
class ProgramWindows {
public:
    ProgramWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The registration windows, for the windows no main-window task opens directly (the FGTS
    // option follows the first contract).
    RegistrationWindows& Registration();
    // The document parameters dialog, shared by the forms and the just-cause letter.
    TfParam& Param();
    // The time record ("Controle de ponto"), opened from the occurrences map; the pay window may
    // open it too.
    TfPonto& TimeRecord();

private:
    std::unique_ptr<ViewerPageDisplay> pages_;
    std::unique_ptr<DesktopUrlOpener> urls_;
    WindowWhenNeeded<TfHCal> fHCal_;
    WindowWhenNeeded<RegistrationWindows> registration_;
    WindowWhenNeeded<RegistrationTasks> registrationTasks_;
    WindowWhenNeeded<TfAuxOcorr> fAuxOcorr_;
    WindowWhenNeeded<TfDetalheOcorr> fDetalheOcorr_;
    WindowWhenNeeded<TfPonto> fPonto_;
    WindowWhenNeeded<TfMapa> fMapa_;
    WindowWhenNeeded<TfAltSal> fAltSal_;
    WindowWhenNeeded<TfHistorico> fHistorico_;
    WindowWhenNeeded<TfHol> fHol_;
    WindowWhenNeeded<TfRecFerias> fRecFerias_;
    WindowWhenNeeded<TfDecimoTerceiroNew> fDecimoTerceiroNew_;
    WindowWhenNeeded<TfGuias> fGuias_;
    WindowWhenNeeded<TfDemissao> fDemissao_;
    WindowWhenNeeded<TfParam> fParam_;
    WindowWhenNeeded<TfFormularios> fFormularios_;
    WindowWhenNeeded<TfBackup> fBackup_;
    WindowWhenNeeded<TfTools> fTools_;
};

}  // namespace kelvora::gui
