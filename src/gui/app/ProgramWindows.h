#pragma once

#include <memory>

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
class TfTools;
class TfHTMLViewer;
class TfRecFerias;
class TfMain;
class ViewerPageDisplay;
struct RegistrationWindows;

// The task windows of the program, made once at start-up, and the main window's buttons that
// open them. The context, the viewer and the main window must outlive this.
class ProgramWindows {
public:
    ProgramWindows(AppContext& context, TfHTMLViewer& viewer, TfMain& fMain);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The registration windows, for the windows no main-window task opens directly (the FGTS
    // option follows the first contract).
    RegistrationWindows& Registration() { return *registration_; }
    // The document parameters dialog, shared by the forms and the just-cause letter.
    TfParam& Param() { return *fParam_; }

private:
    std::unique_ptr<ViewerPageDisplay> pages_;
    std::unique_ptr<DesktopUrlOpener> urls_;
    std::unique_ptr<TfHCal> fHCal_;
    std::unique_ptr<RegistrationWindows> registration_;
    std::unique_ptr<RegistrationTasks> registrationTasks_;
    std::unique_ptr<TfAuxOcorr> fAuxOcorr_;
    std::unique_ptr<TfDetalheOcorr> fDetalheOcorr_;
    std::unique_ptr<TfMapa> fMapa_;
    std::unique_ptr<TfAltSal> fAltSal_;
    std::unique_ptr<TfHistorico> fHistorico_;
    std::unique_ptr<TfHol> fHol_;
    std::unique_ptr<TfRecFerias> fRecFerias_;
    std::unique_ptr<TfDecimoTerceiroNew> fDecimoTerceiroNew_;
    std::unique_ptr<TfGuias> fGuias_;
    std::unique_ptr<TfDemissao> fDemissao_;
    std::unique_ptr<TfParam> fParam_;
    std::unique_ptr<TfFormularios> fFormularios_;
    std::unique_ptr<TfBackup> fBackup_;
    std::unique_ptr<TfTools> fTools_;
};

}  // namespace kelvora::gui
