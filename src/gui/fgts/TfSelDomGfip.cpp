#include "fgts/TfSelDomGfip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ControlColours.h"
#include "common/WindowLook.h"

namespace kelvora::gui {

TfSelDomGfip::TfSelDomGfip(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lbEmpregados_(new QListWidget(this))
{
    setObjectName(QStringLiteral("fSelDomGfip"));
    setWindowTitle(QStringLiteral("RELAÇÃO DE EMPREGADOS"));
    setModal(true);
    lbEmpregados_->setObjectName(QStringLiteral("lbEmpregados"));
    lbEmpregados_->setMinimumSize(420, 260);

    auto* layout = new QVBoxLayout(this);
    ApplyWindowMargins(layout);
    layout->addWidget(new QLabel(QStringLiteral("Selecione os empregados a serem incluídos na guia do FGTS"), this));
    layout->addWidget(lbEmpregados_);
    auto* buttons = new QHBoxLayout;
    auto* confirm = new QPushButton(QStringLiteral("Confirmar"), this);
    confirm->setObjectName(QStringLiteral("bConfirmar"));
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("bCancelar"));
    for (QPushButton* button : {confirm, cancel}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    PaintButtonRow({confirm, cancel});
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfSelDomGfip::Execute(std::vector<GfipEntry>& entries)
{
    lbEmpregados_->clear();
    for (const GfipEntry& entry : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.text), lbEmpregados_);
        item->setFlags(entry.enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    if (exec() != QDialog::Accepted) return false;
    for (int row = 0; row < lbEmpregados_->count(); ++row)
        entries[static_cast<std::size_t>(row)].checked =
            entries[static_cast<std::size_t>(row)].enabled && lbEmpregados_->item(row)->checkState() == Qt::Checked;
    return true;
}

void TfSelDomGfip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace kelvora::gui
