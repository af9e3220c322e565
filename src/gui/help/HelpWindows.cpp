#include "help/HelpWindows.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/AppContext.h"
#include "app/TfMain.h"
#include "documents/TfHTMLViewer.h"
#include "help/HelpFiles.h"
#include "help/TfCentralAjuda.h"
#include "help/TfCreditos.h"
#include "help/TfCredInst.h"
#include "help/TfLinks.h"
#include "help/TfOla.h"

namespace kelvora::gui {

HelpWindows::HelpWindows(AppContext& context, TfHTMLViewer& viewer, UrlOpener& opener, TfMain& fMain,
                         std::function<bool(const QString&)> openFile)
    : context_(context),
      fMain_(fMain),
      openFile_(std::move(openFile)),
      fLinks_([&context, &opener, &fMain] {
          return std::make_unique<TfLinks>(LinksFile(context.Paths()), opener, context.messages, &fMain);
      }),
      fOla_([&context, &fMain] { return std::make_unique<TfOla>(context.Paths(), context.messages, &fMain); }),
      fCreditos_([&context, &fMain] { return std::make_unique<TfCreditos>(context.Paths(), context.messages, &fMain); }),
      fCredInst_([&context, &fMain] { return std::make_unique<TfCredInst>(context.Paths(), context.messages, &fMain); }),
      fCentralAjuda_([this, &viewer, &fMain] {
          HelpCentreLinks links;
          links.openBooklet = [this] { OpenBooklet(); };
          links.showQuestions = [&viewer] { viewer.ShowDocumentModal("help\\NewFAQ1.html"); };
          links.showManual = [&viewer] { viewer.ShowDocumentModal("help\\AjudaInicial2.html"); };
          links.showLinks = [this] { fLinks_->Execute(); };
          links.showWelcome = [this] { ShowWelcome(); };
          links.showCredInst = [this] { fCredInst_->Execute(); };
          links.showAbout = [this] { fCreditos_->Execute(); };
          return std::make_unique<TfCentralAjuda>(std::move(links), &fMain);
      })
{
    if (!openFile_)
        openFile_ = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    fMain.SetHelpAction([this] { ShowHelpCentre(); });
    fMain.SetWelcomeAction([this] { ShowWelcome(); });
}

HelpWindows::~HelpWindows()
{
    fMain_.SetHelpAction({});
    fMain_.SetWelcomeAction({});
}

TfCentralAjuda& HelpWindows::CentralAjuda() { return *fCentralAjuda_; }
TfLinks& HelpWindows::Links() { return *fLinks_; }
TfOla& HelpWindows::Ola() { return *fOla_; }
TfCreditos& HelpWindows::Creditos() { return *fCreditos_; }
TfCredInst& HelpWindows::CredInst() { return *fCredInst_; }

void HelpWindows::ShowHelpCentre() { fCentralAjuda_->Execute(); }

void HelpWindows::ShowWelcome() { fOla_->Execute(); }

void HelpWindows::OpenBooklet()
{
    const std::filesystem::path booklet = BookletFile(context_.Paths());
    std::error_code error;
    if (!std::filesystem::is_regular_file(booklet, error)) {
        context_.messages.ShowMsg("A cartilha \"" + booklet.string()
                                  + "\" não foi encontrada. Verifique se o programa foi instalado por inteiro.");
        return;
    }
    if (!openFile_(QString::fromStdString(booklet.string())))
        context_.messages.ShowMsg("Não foi possível abrir a cartilha \"" + booklet.string()
                                  + "\". Verifique se há um leitor de PDF instalado no computador.");
}

}  // namespace kelvora::gui
