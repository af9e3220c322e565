#include "maintenance/TfBackup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "backup/BackupLocation.h"
#include "backup/BackupNames.h"
#include "backup/BackupOperations.h"
#include "common/ControlColours.h"
#include "common/Formats.h"
#include "common/WindowLook.h"
#include "maintenance/BusyCursor.h"

namespace kelvora::gui {

namespace {

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfBackup::TfBackup(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      removableMedia_([] { return RemovableMediaFolder(CurrentUserName()); })
{
    setObjectName(QStringLiteral("fBackup"));
    setWindowTitle(QStringLiteral("Manutenção de cópias de segurança"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);

    auto* place = new QGroupBox(QStringLiteral(" Localização das cópias de segurança "), this);
    place->setObjectName(QStringLiteral("gbLocal"));
    auto* placeLayout = new QVBoxLayout(place);
    auto* folderRow = new QHBoxLayout;
    rbPasta = new QRadioButton(place);
    rbPasta->setObjectName(QStringLiteral("rbPasta"));
    edLocal = new QLineEdit(place);
    edLocal->setObjectName(QStringLiteral("edLocal"));
    edLocal->setMinimumWidth(380);
    folderRow->addWidget(rbPasta);
    folderRow->addWidget(edLocal);
    placeLayout->addLayout(folderRow);
    rbRemovivel = new QRadioButton(place);
    rbRemovivel->setObjectName(QStringLiteral("rbRemovivel"));
    placeLayout->addWidget(rbRemovivel);
    layout->addWidget(place);

    QPushButton* list = MakeButton(this, "LbSpeedButton1", QStringLiteral("Listar backups presentes no local especificado acima"));
    layout->addWidget(list);
    lbBackups = new QListWidget(this);
    lbBackups->setObjectName(QStringLiteral("lbBackups"));
    lbBackups->setMinimumHeight(150);
    layout->addWidget(lbBackups);
    bRecupera = MakeButton(this, "bRecupera", QStringLiteral("Restaurar os dados a partir do backup selecionado"));
    bDel = MakeButton(this, "bDel", QStringLiteral("Apagar o arquivo de backup selecionado"));
    QPushButton* create = MakeButton(this, "LbSpeedButton2", QStringLiteral("Criar um novo backup no diretório especificado"));
    for (QPushButton* button : {bRecupera, bDel, create}) layout->addWidget(button);
    QPushButton* close = MakeButton(this, "bFechar", QStringLiteral("Fechar"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
    PaintButtonRow({list, bRecupera, bDel, create, close});

    connect(edLocal, &QLineEdit::textChanged, this, [this] {
        rbPasta->setChecked(true);
        ClearList();
    });
    connect(rbPasta, &QRadioButton::toggled, this, &TfBackup::ClearList);
    connect(list, &QPushButton::clicked, this, &TfBackup::List);
    connect(lbBackups, &QListWidget::itemSelectionChanged, this, &TfBackup::SelectionChanged);
    connect(bRecupera, &QPushButton::clicked, this, &TfBackup::Restore);
    connect(bDel, &QPushButton::clicked, this, &TfBackup::Delete);
    connect(create, &QPushButton::clicked, this, &TfBackup::Create);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TfBackup::Execute()
{
    exec();
}

void TfBackup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The field starts with the default backup folder, the first option chosen, the list empty.
    const QSignalBlocker blockText(edLocal);
    edLocal->setText(FromStd(context_.Paths().BackupDir().string()));
    rbPasta->setChecked(true);
    medium_ = removableMedia_ ? removableMedia_() : std::nullopt;
    rbRemovivel->setVisible(medium_.has_value());
    if (medium_) rbRemovivel->setText(QStringLiteral("Em mídia removível (%1)").arg(FromStd(medium_->string())));
    ClearList();
}

void TfBackup::ClearList()
{
    lbBackups->clear();
    listed_.clear();
    SelectionChanged();
}

void TfBackup::SelectionChanged()
{
    const bool selected = !lbBackups->selectedItems().isEmpty();
    bRecupera->setEnabled(selected);
    bDel->setEnabled(selected);
    PaintButtonRow({bRecupera, bDel});
}

std::string TfBackup::SelectedName() const
{
    const int row = lbBackups->currentRow();
    if (lbBackups->selectedItems().isEmpty() || row < 0 || row >= static_cast<int>(listed_.size())) return {};
    return listed_[static_cast<std::size_t>(row)];
}

std::string TfBackup::ChosenLocation() const
{
    return ChosenBackupLocation(rbRemovivel->isChecked(), medium_, edLocal->text().toStdString());
}

std::optional<std::filesystem::path> TfBackup::ValidLocation()
{
    const BackupLocation location = ValidateBackupLocation(ChosenLocation());
    if (!location.valid) {
        context_.messages.ShowMsg(location.message);
        return std::nullopt;
    }
    return location.folder;
}

void TfBackup::List()
{
    ClearList();
    const std::optional<std::filesystem::path> folder = BackupListingFolder(ChosenLocation());
    if (!folder) return;
    listed_ = ListBackups(*folder);
    for (const std::string& name : listed_) lbBackups->addItem(FromStd(BackupDisplayText(name)));
    SelectionChanged();
}

void TfBackup::Create()
{
    const auto folder = ValidLocation();
    if (!folder) return;
    BackupResult made;
    {
        BusyCursor busy;
        made = CreateBackup(context_.DM, *folder, context_.clock.Now());
    }
    if (!made.ok) {
        context_.messages.ShowMsg(made.error);
        return;
    }
    List();
    context_.messages.ShowMsg(std::string(kOperationDoneMessage));
    List();
}

void TfBackup::Restore()
{
    const std::string name = SelectedName();
    if (name.empty()) return;
    const auto folder = ValidLocation();
    if (!folder) return;
    std::error_code ignored;
    std::filesystem::create_directories(context_.Paths().BackupDir(), ignored);
    BusyMessages messages(context_.messages);
    const bool mustEnd = RestoreWithQuestions(context_.DM, *folder / name, context_.Paths().BackupDir(),
                                              context_.clock.Now(), messages);
    if (!mustEnd) {
        List();
        return;
    }
    accept();
    if (endProgram_) endProgram_();
}

void TfBackup::Delete()
{
    const std::string name = SelectedName();
    if (name.empty()) return;
    const auto folder = ValidLocation();
    if (!folder) return;
    if (DeleteBackup(*folder, name, context_.messages)) List();
}

void TfBackup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kelvora::gui
