#include "help/TfCentralAjuda.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/WindowLook.h"
#include "help/LinkButton.h"

namespace kelvora::gui {

TfCentralAjuda::TfCentralAjuda(HelpCentreLinks links, QWidget* parent)
    : QDialog(parent), links_(std::move(links))
{
    setObjectName(QStringLiteral("fCentralAjuda"));
    setWindowTitle(QStringLiteral("Central de Ajuda"));
    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("CENTRAL DE AJUDA"), this));

    const struct {
        const char* name;
        const char* caption;
        std::function<void()> HelpCentreLinks::*action;
    } entries[] = {
        {"bCartilha", "&1 - Cartilha do Empregado Doméstico", &HelpCentreLinks::openBooklet},
        {"bPerguntas", "&2 - Perguntas mais frequentes", &HelpCentreLinks::showQuestions},
        {"bManual", "&3 - Manual do programa", &HelpCentreLinks::showManual},
        {"bLinks", "&4 - Links úteis", &HelpCentreLinks::showLinks},
        {"bMensagem", "&5 - Mensagem da Orvalen", &HelpCentreLinks::showWelcome},
        {"bCredInst", "&6 - Créditos institucionais", &HelpCentreLinks::showCredInst},
        {"bSobre", "&7 - Sobre o aplicativo", &HelpCentreLinks::showAbout},
    };
    for (const auto& entry : entries) {
        QPushButton* button =
            MakeLinkButton(this, QLatin1String(entry.name), QString::fromUtf8(entry.caption));
        const auto action = entry.action;
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (const auto& run = links_.*action) run();
        });
        layout->addWidget(button);
    }
    layout->addSpacing(8);
    QPushButton* close = MakeCloseButton(this, QStringLiteral("Fechar"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    setMinimumWidth(380);
}

}  // namespace kelvora::gui
