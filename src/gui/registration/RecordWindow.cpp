#include "registration/RecordWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/AppContext.h"
#include "common/ControlColours.h"
#include "common/CursorLink.h"
#include "common/WindowInputFilter.h"
#include "registration/RequiredFields.h"

namespace kelvora::gui {

namespace {

const char* kNotSaved =
    "VOCÊ NÃO SALVOU AS ALTERAÇÕES/INCLUSÕES.\nAntes de fechar esta janela, você precisa salvar "
    "seu trabalho ou desfazer suas alterações.";

QPushButton* RowButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);  // flat buttons: the focus stays in the record
    return button;
}

constexpr int kHintHeight = 26;

}  // namespace

RecordWindow::RecordWindow(AppContext& context, Cursor& cursor, int clickLineY, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      context_(context),
      cursor_(cursor),
      link_(new CursorLink(cursor, context.messages, this)),
      lockColours_(new LockColours(this)),
      inputFilter_(new WindowInputFilter(this))
{
    setWindowTitle(QStringLiteral("Orvalen"));
    setModal(true);
    inputFilter_->SetClickLine(clickLineY, [this] { return !editUnlocked_; });
    inputFilter_->SetKeyHandler([this](QKeyEvent& event) { return KeyPressed(event); });
    connect(link_, &CursorLink::stateChanged, this, [this] { ButtonState(); });
}

void RecordWindow::BuildButtonRow(int top, int width)
{
    bEdit = RowButton(this, "bEdit", QStringLiteral("Liberar &edição"),
                      QStringLiteral("[F2] Permitir ou impedir a edição do registro corrente"));
    bDel = RowButton(this, "bDel", QStringLiteral("Excluir"),
                     QStringLiteral("[F6] Excluir o registro atual "));
    bUndo = RowButton(this, "bUndo", QStringLiteral("Desfazer"),
                      QStringLiteral("[Ctrl-Z] Desfazer todas as alterações no registro corrente"));
    bNew = RowButton(this, "bNew", QStringLiteral("Novo"),
                     QStringLiteral("[Ctrl-N] Criar um novo registro"));
    bSave = RowButton(this, "bSave", QStringLiteral("Salvar"),
                      QStringLiteral("[Ctrl-S] Salvar as modificações"));
    bFechar = RowButton(this, "bFechar", QStringLiteral("Fechar"),
                        QStringLiteral("[ESC] Fecha esta tela"));
    // A row layout: hidden buttons leave no gap.
    auto* rowArea = new QWidget(this);
    rowArea->setObjectName(QStringLiteral("pBotoes"));
    rowArea->setGeometry(0, top, width, 40);
    auto* row = new QHBoxLayout(rowArea);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    for (QPushButton* button : {bEdit, bDel, bUndo, bNew, bSave, bFechar}) {
        button->setParent(rowArea);
        button->setMinimumWidth(96);
        row->addWidget(button);
    }
    // Under the buttons, what the record's state allows: the window grows by the hint's line.
    lbEstado = new QLabel(this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setGeometry(10, top + 40, width - 20, kHintHeight - 4);
    lbEstado->setAlignment(Qt::AlignCenter);
    setFixedSize(width, top + 40 + kHintHeight);

    connect(bEdit, &QPushButton::clicked, this, &RecordWindow::ToggleEdit);
    connect(bDel, &QPushButton::clicked, this, &RecordWindow::Delete);
    connect(bUndo, &QPushButton::clicked, this, &RecordWindow::Undo);
    connect(bNew, &QPushButton::clicked, this, &RecordWindow::New);
    connect(bSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(bFechar, &QPushButton::clicked, this, &RecordWindow::reject);
}

void RecordWindow::FinishControls(QLineEdit* nameEdit, std::vector<QWidget*> shownWhileUnlocked)
{
    nameEdit_ = nameEdit;
    shownWhileUnlocked_ = std::move(shownWhileUnlocked);
    lockColours_->SetControls(link_->ColouredControls());
    MarkRequiredLabels();
}

namespace {

// The caption beside `control` in the data area's grid (the cell to its left), if any.
QLabel* CaptionOf(QWidget* control)
{
    for (QWidget* item = control; item && item->parentWidget(); item = item->parentWidget()) {
        auto* grid = qobject_cast<QGridLayout*>(item->parentWidget()->layout());
        const int index = grid ? grid->indexOf(item) : -1;
        if (index < 0) continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
        return left ? qobject_cast<QLabel*>(left->widget()) : nullptr;
    }
    return nullptr;
}

}  // namespace

void RecordWindow::MarkRequiredLabels()
{
    // Known before the first save: a small red star on the caption of every required field.
    for (const FieldDef& field : cursor_.Fields()) {
        if (cursor_.Mark(field.name) != kRequiredFieldMark) continue;
        QWidget* control = link_->ControlFor(field.name);
        QLabel* caption = control ? CaptionOf(control) : nullptr;
        if (!caption || caption->property("required").toBool()) continue;
        QString text = caption->text().toHtmlEscaped();
        const bool colon = text.endsWith(':');
        if (colon) text.chop(1);
        caption->setTextFormat(Qt::RichText);
        caption->setText(text + QStringLiteral("<span style=\"color:#c00000;\">*</span>")
                         + (colon ? QStringLiteral(":") : QString()));
        caption->setToolTip(QStringLiteral("Campo obrigatório"));
        caption->setProperty("required", true);
    }
}

bool RecordWindow::Execute()
{
    recordChanged_ = false;
    exec();
    return recordChanged_;
}

bool RecordWindow::Editing() const
{
    return cursor_.State() == CursorState::Edit || cursor_.State() == CursorState::Insert;
}

// ---- opening ----

void RecordWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    recordChanged_ = false;
    inputFilter_->Install();
    if (!cursor_.Active()) cursor_.Open();
    editUnlocked_ = false;
    typedWhileLocked_ = false;
    link_->Refresh();
    lockColours_->ClearMarks();
    ApplyLockState();
    ButtonState();
    Opening();
}

// ---- lock and buttons ----

void RecordWindow::ApplyLockState()
{
    for (QWidget* widget : shownWhileUnlocked_) widget->setVisible(editUnlocked_);
    if (bEdit)
        bEdit->setText(editUnlocked_ ? QStringLiteral("Impedir &edição")
                                     : QStringLiteral("Liberar &edição"));
    lockColours_->Apply(editUnlocked_);
    if (editUnlocked_) typedWhileLocked_ = false;
    ShowStateHint();
    if (!editUnlocked_) FocusStep();
}

void RecordWindow::ShowStateHint()
{
    if (!lbEstado) return;
    QString text;
    if (editUnlocked_ || Editing())
        text = QStringLiteral("Edição liberada: ao terminar, clique em \"Salvar\" (Ctrl+S).");
    else if (cursor_.IsEmpty())
        text = QStringLiteral("Nenhum registro. Para cadastrar, clique em \"Novo\" (Ctrl+N).");
    else
        text = QStringLiteral("Registro protegido contra alterações. Para alterá-lo, clique em "
                              "\"Liberar edição\" (F2).");
    lbEstado->setText(text);
    // Typing into the protected record was undone: said louder, so the user sees why.
    const bool alert = typedWhileLocked_ && !editUnlocked_;
    lbEstado->setProperty("alerta", alert);
    lbEstado->setStyleSheet(alert ? QStringLiteral("QLabel { color: #b00000; font-weight: bold; }")
                                  : QStringLiteral("QLabel { color: #404040; }"));
}

void RecordWindow::FocusStep()
{
    if (nameEdit_) nameEdit_->setFocus();
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void RecordWindow::ButtonState()
{
    if (!isVisible() || !bEdit) return;
    if (cursor_.State() == CursorState::Edit && !editUnlocked_) {
        // The user typed into a locked record: undone at once, and the hint says why.
        cursor_.Cancel();
        typedWhileLocked_ = true;
        ShowStateHint();
        FocusStep();
        return;
    }
    const bool editing = Editing();
    bSave->setEnabled(editing);
    bUndo->setEnabled(editing);
    bDel->setEnabled(!editing);
    bNew->setEnabled(!editing);
    bEdit->setEnabled(!editing);
    ButtonsChanged(editing);
    PaintButtonRow({bEdit, bDel, bUndo, bNew, bSave, bFechar});
    if (cursor_.State() == CursorState::Browse) editUnlocked_ = false;
    ApplyLockState();
}

void RecordWindow::MarkRequired(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        if (QWidget* control = link_->ControlFor(field)) lockColours_->MarkRequired(control);
}

// ---- actions ----

void RecordWindow::ToggleEdit()
{
    editUnlocked_ = UnlockAllowed() ? !editUnlocked_ : false;
    ApplyLockState();
}

void RecordWindow::New()
{
    if (Editing()) return;
    if (const CursorResult inserted = cursor_.Insert(); !inserted) {
        if (!inserted.message.empty()) context_.messages.ShowMsg(inserted.message);
        return;
    }
    editUnlocked_ = true;
    ApplyLockState();
    if (nameEdit_) nameEdit_->setFocus();
}

void RecordWindow::Undo()
{
    if (Editing()) cursor_.Cancel();
}

void RecordWindow::Delete()
{
    if (Editing()) return;
    const CursorResult deleted = context_.DM.DeleteCurrentIfAny(cursor_);
    if (!deleted && !deleted.message.empty()) context_.messages.ShowMsg(deleted.message);
}

bool RecordWindow::KeyPressed(QKeyEvent& event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const auto clickIfEnabled = [](QPushButton* button) {
        if (button && button->isEnabled()) button->click();
    };
    switch (event.key()) {
    case Qt::Key_N:
        if (!ctrl) return false;
        clickIfEnabled(bNew);
        return true;
    case Qt::Key_S:
        if (!ctrl) return false;
        clickIfEnabled(bSave);
        return true;
    case Qt::Key_Z:
        if (!ctrl) return false;
        clickIfEnabled(bUndo);
        return true;
    case Qt::Key_F2: clickIfEnabled(bEdit); return true;
    case Qt::Key_F6: clickIfEnabled(bDel); return true;
    case Qt::Key_Escape: EscapePressed(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextChild(); return true;
    default: return false;
    }
}

// ---- closing ----

bool RecordWindow::CloseRequest()
{
    link_->CommitPending();
    if (cursor_.State() == CursorState::Insert && nameEdit_ && nameEdit_->text().trimmed().isEmpty())
        cursor_.Cancel();
    if (!BeforeCloseCheck()) return false;
    if (Editing()) {
        context_.messages.ShowMsg(kNotSaved);
        return false;
    }
    Closing();
    inputFilter_->Remove();
    return true;
}

void RecordWindow::reject()
{
    if (CloseRequest()) QDialog::reject();
}

}  // namespace kelvora::gui
