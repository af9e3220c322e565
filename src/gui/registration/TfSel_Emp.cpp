#include "registration/TfSel_Emp.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/Cursor.h"

namespace kelvora::gui {

TfSel_Emp::TfSel_Emp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      grid_(new QTableWidget(this)),
      bNovo_(new QPushButton(QStringLiteral("Novo"), this)),
      bCancelar_(new QPushButton(QStringLiteral("Cancelar  [ESC]"), this)),
      bSelecionar_(new QPushButton(QStringLiteral("Selecionar  [ENTER]"), this))
{
    setObjectName(QStringLiteral("fSel_Emp"));
    setWindowTitle(QStringLiteral("SELECIONAR"));
    setModal(true);
    setFixedSize(480, 330);

    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels({QStringLiteral("NOME"), QStringLiteral("CPF")});
    grid_->setColumnWidth(0, 306);
    grid_->setColumnWidth(1, 119);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    bNovo_->setObjectName(QStringLiteral("bNovo"));
    bNovo_->setToolTip(QStringLiteral("[Ctrl-N] Criar um novo registro"));
    bCancelar_->setObjectName(QStringLiteral("bCancelar"));
    bSelecionar_->setObjectName(QStringLiteral("bSelecionar"));
    for (QPushButton* button : {bNovo_, bCancelar_, bSelecionar_}) button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bNovo_);
    buttons->addStretch();
    buttons->addWidget(bCancelar_);
    buttons->addWidget(bSelecionar_);
    layout->addLayout(buttons);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { RowChosen(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    connect(bSelecionar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(bNovo_, &QPushButton::clicked, this, &TfSel_Emp::New);
}

void TfSel_Emp::SetNewVisible(bool visible)
{
    bNovo_->setVisible(visible);
}

void TfSel_Emp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || !cursor_) return;
    openedOnId_ = cursor_->AsInteger("ID");
    Fill();
    grid_->setFocus();
}

// The rows in the cursor's order; the cursor ends where it stood.
void TfSel_Emp::Fill()
{
    filling_ = true;
    const int current = cursor_->AsInteger("ID");
    grid_->setRowCount(0);
    ids_.clear();
    for (CursorResult moved = cursor_->First(); moved && !cursor_->IsEmpty() && !cursor_->Eof();
         cursor_->Next()) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(cursor_->AsText("NOME"))));
        grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(cursor_->DisplayText("CPF"))));
        ids_.push_back(cursor_->AsInteger("ID"));
    }
    cursor_->Locate("ID", {Value::Int(current)});
    for (std::size_t row = 0; row < ids_.size(); ++row) {
        if (ids_[row] == current) grid_->setCurrentCell(static_cast<int>(row), 0);
    }
    filling_ = false;
}

void TfSel_Emp::RowChosen()
{
    if (filling_ || !cursor_) return;
    const int row = grid_->currentRow();
    if (row >= 0 && row < static_cast<int>(ids_.size())) cursor_->Locate("ID", {Value::Int(ids_[row])});
}

void TfSel_Emp::New()
{
    if (!newHandler_) return;
    newHandler_();
    if (cursor_) Fill();
}

void TfSel_Emp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    if (event->key() == Qt::Key_N && (event->modifiers() & Qt::ControlModifier) && bNovo_->isVisible()) {
        New();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfSel_Emp::done(int result)
{
    if (result != QDialog::Accepted && cursor_) cursor_->Locate("ID", {Value::Int(openedOnId_)});
    QDialog::done(result);
}

}  // namespace kelvora::gui
