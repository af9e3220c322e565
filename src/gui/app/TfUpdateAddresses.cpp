#include "app/TfUpdateAddresses.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/UpdateAddresses.h"
#include "common/ControlColours.h"
#include "common/WindowLook.h"

namespace kelvora::gui {

namespace {

QLineEdit* AddressEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(380);
    edit->setPlaceholderText(QStringLiteral("https://"));
    return edit;
}

}  // namespace

TfUpdateAddresses::TfUpdateAddresses(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), context_(context)
{
    setObjectName(QStringLiteral("fEnderecos"));
    setWindowTitle(QStringLiteral("ENDEREÇOS DE ATUALIZAÇÃO"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("ENDEREÇOS DE ATUALIZAÇÃO"), this));
    auto* text = new QLabel(QStringLiteral("Informe os endereços do servidor de atualizações do Kelvora, como "
                                           "fornecidos por quem mantém o programa. Deixe em branco o que não "
                                           "houver: a função correspondente fica desligada."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    edVersao = AddressEdit("edVersao", this);
    edTabelas = AddressEdit("edTabelas", this);
    edRelatorio = AddressEdit("edRelatorio", this);
    form->addRow(QStringLiteral("Site de atualizações (versão):"), edVersao);
    form->addRow(QStringLiteral("Tabelas de alíquotas:"), edTabelas);
    form->addRow(QStringLiteral("Relatório de uso (opcional):"), edRelatorio);
    layout->addLayout(form);

    auto* save = new QPushButton(QStringLiteral("Salvar"), this);
    save->setObjectName(QStringLiteral("bSalvar"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("bCancelar"));
    for (QPushButton* button : {save, cancel}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(96);
    }
    PaintButtonRow({save, cancel});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TfUpdateAddresses::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfUpdateAddresses::Execute()
{
    const UpdateAddresses addresses = ReadUpdateAddresses(ConfigurationFile(context_.Paths().configurationFile));
    edVersao->setText(QString::fromStdString(addresses.versionSite));
    edTabelas->setText(QString::fromStdString(addresses.tablesSite));
    edRelatorio->setText(QString::fromStdString(addresses.reportSite));
    return exec() == QDialog::Accepted;
}

void TfUpdateAddresses::Save()
{
    ConfigurationFile configuration(context_.Paths().configurationFile);
    const FileWriteResult written = SaveUpdateAddresses(
        configuration, {edVersao->text().toStdString(), edTabelas->text().toStdString(), edRelatorio->text().toStdString()});
    if (!written) {
        context_.messages.ShowMsg(written.error);
        return;
    }
    accept();
}

}  // namespace kelvora::gui
