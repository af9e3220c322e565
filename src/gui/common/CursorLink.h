#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Cursor.h"
#include "registration/RequiredFields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kelvora {
class Clock;
class Messages;
}

namespace kelvora::gui {

class DateFieldEdit;

// How an edit shows its field and stores what was typed; every part is optional.
struct EditBehaviour {
    bool upperCase = false;      // typed letters become capitals at once
    QString allowedCharacters;   // typing lets only these through (and editing keys); empty = any
    // The text shown for the field; default: the cursor's DisplayText.
    std::function<std::string(const Cursor&)> display;
    // Stores the typed text; default: the cursor's SetFieldText.
    std::function<CursorResult(Cursor&, const std::string&)> store;
};

// The data-aware controls of a window over one cursor. Each bound control shows its field's text
// and follows the cursor when it moves or the field changes; typing into a control puts the
// cursor into edit state (the window may cancel that, which puts the text back); leaving the
// control hands its text to the field, whose validation hook may refuse it (the text then stays
// for correction and the refusal is shown); a combo box or check box stores its choice at once.
// Typed dates are read by ReadTypedDate (two-digit years placed by the clock's current year) and
// typed money by the reader of MoneyInput.h ("1.500" is one thousand five hundred), so every
// window reads them alike.
//
// The cursor must outlive the link (the windows are made after the data module and end before).
class CursorLink : public QObject {
    Q_OBJECT
public:
    CursorLink(Cursor& cursor, Messages& messages, QObject* parent = nullptr);
    ~CursorLink() override;

    Cursor& cursor() const { return cursor_; }

    void BindEdit(QLineEdit* edit, const std::string& field, EditBehaviour behaviour = {});
    // `clock` gives the current year that places a two-digit year; it must outlive the link.
    void BindDate(DateFieldEdit* edit, const std::string& field, const Clock& clock);
    void BindCombo(QComboBox* combo, const std::string& field);  // a drop-down list
    void BindCheck(QCheckBox* check, const std::string& field);  // "S" checked, else unchecked
    void BindLabel(QLabel* label, const std::string& field);     // read-only
    // The control stops following its field and shows nothing; the field keeps its value.
    void Unbind(QWidget* control);
    bool IsBound(QWidget* control) const;

    // Every control shows its field again; typed texts not yet stored are dropped.
    void Refresh();
    // Hands every typed text not yet stored to its field. False when a field refused one (the
    // refusal has been shown, the text stays in its control).
    bool CommitPending();
    // Puts `text` into the control as if the user had typed it and left the control.
    bool PutText(QWidget* control, const QString& text);

    // The text of every bound edit, date and combo box with its field (the ones that can be
    // required), in binding order.
    std::vector<ControlText> ControlTexts() const;
    // The control bound to `field` (the line edit of a date field), or null.
    QWidget* ControlFor(const std::string& field) const;
    // The bound edits, date edits and combo boxes (the controls the lock colours paint).
    std::vector<QWidget*> ColouredControls() const;

signals:
    void stateChanged(kelvora::CursorState state);
    void recordChanged();
    void fieldChanged(const QString& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Edit, Date, Combo, Check, Label };
    struct Binding {
        QPointer<QWidget> widget;  // the control itself (the line edit of a date field)
        std::string field;
        Kind kind = Kind::Edit;
        EditBehaviour behaviour;
        const Clock* clock = nullptr;  // a date field's clock
        bool modified = false;  // typed text not yet stored in the field
    };

    void OnCursorEvent(const CursorEvent& event);
    void Show(Binding& binding);
    bool BeginEdit();
    bool Commit(Binding& binding);
    CursorResult Store(const Binding& binding, const std::string& text);
    void Report(const CursorResult& result);
    Binding* Find(const QObject* widget);
    const Binding* Find(const QObject* widget) const;
    void AddBinding(QWidget* widget, const std::string& field, Kind kind, EditBehaviour behaviour);
    void OnTextEdited(QLineEdit* edit);
    void OnComboActivated(QComboBox* combo);
    void OnCheckClicked(QCheckBox* check);

    Cursor& cursor_;
    Messages& messages_;
    int observerId_ = 0;
    std::vector<std::unique_ptr<Binding>> bindings_;  // stable addresses while events run
};

}  // namespace kelvora::gui
