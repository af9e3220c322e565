#include "maintenance/TfTools.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/TfUpdateAddresses.h"
#include "common/ControlColours.h"
#include "common/Formats.h"
#include "common/UrlOpener.h"
#include "common/WindowLook.h"
#include "maintenance/FetchProgress.h"
#include "maintenance/TableUpdate.h"
#include "maintenance/TfBackup.h"
#include "maintenance/VersionCheck.h"

namespace kelvora::gui {

namespace {

const char* const kLinkStyle =
    "QPushButton { text-align: left; font-weight: bold; color: #102A5C; background: #E4ECF7;"
    " border: 1px solid #8FA6C8; border-radius: 3px; padding: 6px 10px; }"
    "QPushButton:hover { background: #CADCF3; }"
    "QPushButton:pressed { background: #A9C4EA; }";

}  // namespace

TfTools::TfTools(AppContext& context, UrlOpener& urls, TfBackup& fBackup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      urls_(urls),
      fBackup_(fBackup)
{
    setObjectName(QStringLiteral("fTools"));
    setWindowTitle(QStringLiteral("FERRAMENTAS"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(WindowHeading(QStringLiteral("FERRAMENTAS E CONFIGURAÇÕES"), this));

    QPushButton* version = AddLink("LbSpeedButton10", QStringLiteral("Verificação de existência de atualizações"),
                                   QStringLiteral("Consulta o site de atualizações do Kelvora."));
    version->setProperty("alias", QStringLiteral("ChkNovaVersao"));
    connect(version, &QPushButton::clicked, this, &TfTools::ChkNovaVersao);
    connect(AddLink("LbSpeedButton1", QStringLiteral("Obter nova tabela de alíquotas"),
                    QStringLiteral("Baixa as tabelas de INSS e IRPF e a legislação.")),
            &QPushButton::clicked, this, &TfTools::UpdateTables);
    connect(AddLink("bArquivo", QStringLiteral("Instalar tabela a partir de um arquivo"),
                    QStringLiteral("Para quem está sem internet: instala uma tabela já baixada, com as mesmas conferências.")),
            &QPushButton::clicked, this, &TfTools::InstallFromFile);
    connect(AddLink("LbSpeedButton3", QStringLiteral("Gerenciamento de cópias de segurança"),
                    QStringLiteral("Cria, restaura e apaga cópias de segurança dos dados.")),
            &QPushButton::clicked, this, &TfTools::ShowBackups);
    connect(AddLink("bEnderecos", QStringLiteral("Endereços de atualização"),
                    QStringLiteral("Os endereços do site de atualizações e das tabelas, sem editar arquivos.")),
            &QPushButton::clicked, this, [this] { TfUpdateAddresses(context_, this).Execute(); });

    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("bFechar"));
    close->setAutoDefault(false);
    PaintButtonRow({close});
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addSpacing(6);
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(460);

    chooseFile_ = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Escolha o arquivo da tabela"),
                                            QString::fromStdString(context_.Paths().documentsDir.string()),
                                            QStringLiteral("Tabelas (*.dat *.txt);;Todos os arquivos (*)"));
    };
}

QPushButton* TfTools::AddLink(const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QLatin1String(kLinkStyle));
    button->setAutoDefault(false);
    button->setToolTip(hint);
    auto* label = new QLabel(hint, this);
    label->setWordWrap(true);
    label->setContentsMargins(12, 0, 0, 4);
    layout()->addWidget(button);
    layout()->addWidget(label);
    return button;
}

void TfTools::Execute()
{
    exec();
}

void TfTools::ChkNovaVersao()
{
    // The requests run off this thread behind a progress bar: the window answers and "Cancelar"
    // stops them.
    kelvora::ChkNovaVersao(
        ReadUpdateSettings(context_.Paths().configurationFile), context_.messages,
        [this](const std::string& page) { urls_.OpenUrl(page); },
        [this](const UpdateSettings& settings) { return FetchVersionWithProgress(this, settings); });
}

void TfTools::UpdateTables()
{
    // The requests run off this thread behind a progress bar: the window answers and "Cancelar"
    // stops them.
    kelvora::UpdateTables(ReadUpdateSettings(context_.Paths().configurationFile), context_.Paths().ConfDir(),
                          CompetenceKey(context_.clock.Today()), context_.messages, AtomicFileWriter(),
                          [this](const UpdateSettings& settings) { return FetchWithProgress(this, settings); });
}

void TfTools::InstallFromFile()
{
    const QString chosen = chooseFile_ ? chooseFile_() : QString();
    if (chosen.isEmpty()) return;
    InstallTableFromFile(std::filesystem::path(chosen.toStdString()), context_.Paths().ConfDir(),
                         CompetenceKey(context_.clock.Today()), context_.messages);
}

void TfTools::ShowBackups()
{
    fBackup_.Execute();
}

void TfTools::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvora::gui
