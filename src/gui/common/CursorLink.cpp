#include "common/CursorLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/Clock.h"
#include "common/DateFieldEdit.h"
#include "common/DateInput.h"
#include "common/InputFilter.h"
#include "common/Messages.h"
#include "common/MoneyInput.h"

namespace kelvora::gui {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

bool Editing(const Cursor& cursor)
{
    return cursor.State() == CursorState::Edit || cursor.State() == CursorState::Insert;
}

}  // namespace

CursorLink::CursorLink(Cursor& cursor, Messages& messages, QObject* parent)
    : QObject(parent), cursor_(cursor), messages_(messages)
{
    observerId_ = cursor_.AddObserver([this](const CursorEvent& event) { OnCursorEvent(event); });
}

CursorLink::~CursorLink()
{
    cursor_.RemoveObserver(observerId_);
}

// ---- binding ----

void CursorLink::AddBinding(QWidget* widget, const std::string& field, Kind kind,
                            EditBehaviour behaviour)
{
    auto binding = std::make_unique<Binding>();
    binding->widget = widget;
    binding->field = field;
    binding->kind = kind;
    binding->behaviour = std::move(behaviour);
    Binding& added = *binding;
    bindings_.push_back(std::move(binding));
    widget->installEventFilter(this);
    Show(added);
}

void CursorLink::BindEdit(QLineEdit* edit, const std::string& field, EditBehaviour behaviour)
{
    if (Find(edit)) return;
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnTextEdited(edit); });
    AddBinding(edit, field, Kind::Edit, std::move(behaviour));
}

void CursorLink::BindDate(DateFieldEdit* edit, const std::string& field, const Clock& clock)
{
    QLineEdit* line = edit->lineEdit();
    if (Find(line)) return;
    connect(line, &QLineEdit::textEdited, this, [this, line] { OnTextEdited(line); });
    AddBinding(line, field, Kind::Date, {});
    Find(line)->clock = &clock;
}

void CursorLink::BindCombo(QComboBox* combo, const std::string& field)
{
    if (Find(combo)) return;
    connect(combo, &QComboBox::activated, this, [this, combo] { OnComboActivated(combo); });
    AddBinding(combo, field, Kind::Combo, {});
}

void CursorLink::BindCheck(QCheckBox* check, const std::string& field)
{
    if (Find(check)) return;
    connect(check, &QCheckBox::clicked, this, [this, check] { OnCheckClicked(check); });
    AddBinding(check, field, Kind::Check, {});
}

void CursorLink::BindLabel(QLabel* label, const std::string& field)
{
    if (Find(label)) return;
    AddBinding(label, field, Kind::Label, {});
}

void CursorLink::Unbind(QWidget* control)
{
    QWidget* widget = control;
    if (auto* date = qobject_cast<DateFieldEdit*>(control)) widget = date->lineEdit();
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
        if ((*it)->widget != widget) continue;
        widget->removeEventFilter(this);
        disconnect(widget, nullptr, this, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->clear();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setCurrentIndex(-1);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) check->setChecked(false);
        if (auto* label = qobject_cast<QLabel*>(widget)) label->clear();
        bindings_.erase(it);
        return;
    }
}

bool CursorLink::IsBound(QWidget* control) const
{
    if (auto* date = qobject_cast<DateFieldEdit*>(control)) return Find(date->lineEdit());
    return Find(control) != nullptr;
}

CursorLink::Binding* CursorLink::Find(const QObject* widget)
{
    for (auto& binding : bindings_)
        if (binding->widget == widget) return binding.get();
    return nullptr;
}

const CursorLink::Binding* CursorLink::Find(const QObject* widget) const
{
    for (const auto& binding : bindings_)
        if (binding->widget == widget) return binding.get();
    return nullptr;
}

// ---- showing ----

void CursorLink::Show(Binding& binding)
{
    binding.modified = false;
    QWidget* widget = binding.widget;
    if (!widget) return;
    const std::string text = binding.behaviour.display ? binding.behaviour.display(cursor_)
                                                       : cursor_.DisplayText(binding.field);
    switch (binding.kind) {
    case Kind::Edit:
    case Kind::Date: {
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->text() != FromUtf8(text)) {
            edit->setText(FromUtf8(text));
            edit->setCursorPosition(0);
        }
        break;
    }
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(widget);
        int index = combo->findText(FromUtf8(text));
        // A stored value the list does not offer is still shown as stored.
        if (index < 0 && !text.empty()) {
            combo->addItem(FromUtf8(text));
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
        break;
    }
    case Kind::Check:
        static_cast<QCheckBox*>(widget)->setChecked(cursor_.AsText(binding.field) == "S");
        break;
    case Kind::Label: static_cast<QLabel*>(widget)->setText(FromUtf8(text)); break;
    }
}

void CursorLink::Refresh()
{
    for (auto& binding : bindings_) Show(*binding);
}

void CursorLink::OnCursorEvent(const CursorEvent& event)
{
    switch (event.kind) {
    case CursorEventKind::StateChanged:
        // The state read now: an observer told before this one may have changed it again.
        emit stateChanged(cursor_.State());
        break;
    case CursorEventKind::RecordChanged:
        Refresh();
        emit recordChanged();
        break;
    case CursorEventKind::FieldChanged:
        for (auto& binding : bindings_)
            if (binding->field == event.field && !binding->modified) Show(*binding);
        emit fieldChanged(FromUtf8(event.field));
        break;
    }
}

// ---- typing and storing ----

bool CursorLink::BeginEdit()
{
    if (!cursor_.Active()) return false;
    if (cursor_.State() == CursorState::Browse) cursor_.Edit();
    // The window may have cancelled the edit (a locked record): the state tells.
    return Editing(cursor_);
}

void CursorLink::OnTextEdited(QLineEdit* edit)
{
    Binding* binding = Find(edit);
    if (!binding) return;
    if (binding->behaviour.upperCase) {
        const QString upper = edit->text().toUpper();
        if (upper != edit->text()) {
            const int position = edit->cursorPosition();
            edit->setText(upper);
            edit->setCursorPosition(std::min(position, static_cast<int>(upper.size())));
        }
    }
    const QString typed = edit->text();
    if (!BeginEdit()) {
        Show(*binding);
        return;
    }
    // Entering edit state may have refreshed the control; the typed text is what counts.
    if (edit->text() != typed) edit->setText(typed);
    binding->modified = true;
}

void CursorLink::OnComboActivated(QComboBox* combo)
{
    Binding* binding = Find(combo);
    if (!binding) return;
    const std::string chosen = Utf8(combo->currentText());
    if (!BeginEdit()) {
        Show(*binding);
        return;
    }
    const CursorResult stored = cursor_.SetFieldText(binding->field, chosen);
    if (!stored) {
        Report(stored);
        Show(*binding);
    }
}

void CursorLink::OnCheckClicked(QCheckBox* check)
{
    Binding* binding = Find(check);
    if (!binding) return;
    const bool checked = check->isChecked();
    if (!BeginEdit()) {
        Show(*binding);
        return;
    }
    const CursorResult stored = cursor_.SetText(binding->field, checked ? "S" : "N");
    if (!stored) {
        Report(stored);
        Show(*binding);
    }
}

bool CursorLink::Commit(Binding& binding)
{
    if (!binding.modified || !binding.widget) return true;
    if (!BeginEdit()) {
        Show(binding);
        return true;
    }
    const std::string text = Utf8(static_cast<QLineEdit*>(binding.widget.data())->text());
    const CursorResult stored = Store(binding, text);
    if (!stored) {
        Report(stored);
        return false;
    }
    Show(binding);  // the field's own form of the text ("52998224725" shows as a CPF)
    return true;
}

CursorResult CursorLink::Store(const Binding& binding, const std::string& text)
{
    if (binding.behaviour.store) return binding.behaviour.store(cursor_, text);
    if (text.empty()) return cursor_.SetFieldText(binding.field, text);  // the field becomes null
    if (binding.kind == Kind::Date) {
        const DateReading reading = ReadTypedDate(text, binding.clock->Today());
        if (!reading.ok) return CursorResult::Failure(CursorStatus::InvalidText, reading.message);
        return cursor_.SetDate(binding.field, reading.date);
    }
    const int index = cursor_.FieldIndex(binding.field);
    if (index >= 0 && cursor_.Fields()[index].kind == FieldKind::Money) {
        // The cursor reads a lone "." as a decimal point; typed money has it as the thousands one.
        const std::optional<std::string> plain = MoneyTextWithoutThousands(text);
        if (plain) return cursor_.SetFieldText(binding.field, *plain);
        return CursorResult::Failure(CursorStatus::InvalidText,
                                     "\"" + text + "\" não é um valor válido para o campo "
                                         + cursor_.DisplayLabel(binding.field));
    }
    return cursor_.SetFieldText(binding.field, text);
}

bool CursorLink::CommitPending()
{
    for (auto& binding : bindings_)
        if (!Commit(*binding)) return false;
    return true;
}

bool CursorLink::PutText(QWidget* control, const QString& text)
{
    QWidget* widget = control;
    if (auto* date = qobject_cast<DateFieldEdit*>(control)) widget = date->lineEdit();
    Binding* binding = Find(widget);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!binding || !edit) return false;
    if (!BeginEdit()) {
        Show(*binding);
        return false;
    }
    edit->setText(text);
    binding->modified = true;
    return Commit(*binding);
}

void CursorLink::Report(const CursorResult& result)
{
    // A validation hook that refused has shown its own message.
    if (result.status == CursorStatus::Aborted) return;
    if (!result.message.empty()) messages_.ShowMsg(result.message);
}

// ---- what the window reads ----

std::vector<ControlText> CursorLink::ControlTexts() const
{
    std::vector<ControlText> texts;
    for (const auto& binding : bindings_) {
        if (!binding->widget) continue;
        if (binding->kind == Kind::Edit || binding->kind == Kind::Date)
            texts.push_back({binding->field, Utf8(static_cast<QLineEdit*>(binding->widget.data())->text())});
        else if (binding->kind == Kind::Combo)
            texts.push_back({binding->field, Utf8(static_cast<QComboBox*>(binding->widget.data())->currentText())});
    }
    return texts;
}

QWidget* CursorLink::ControlFor(const std::string& field) const
{
    for (const auto& binding : bindings_) {
        if (binding->field == field && binding->widget) return binding->widget;
    }
    return nullptr;
}

std::vector<QWidget*> CursorLink::ColouredControls() const
{
    std::vector<QWidget*> controls;
    for (const auto& binding : bindings_) {
        if (!binding->widget) continue;
        if (binding->kind == Kind::Edit || binding->kind == Kind::Date || binding->kind == Kind::Combo)
            controls.push_back(binding->widget);
    }
    return controls;
}

bool CursorLink::eventFilter(QObject* watched, QEvent* event)
{
    Binding* binding = Find(watched);
    if (!binding) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && !binding->behaviour.allowedCharacters.isEmpty()) {
        if (!TypedCharacterAllowed(*static_cast<QKeyEvent*>(event), binding->behaviour.allowedCharacters))
            return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Another window taking the focus (a message, a popup) is not leaving the control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Commit(*binding);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvora::gui
