#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "data/Cursor.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class CursorLink;
class LockColours;
class WindowInputFilter;

// What the person record windows share: a record that opens locked and is unlocked with
// "Liberar edição"; typing into a locked record is undone at once; the data area above the
// click line cannot be clicked into while locked; the bottom row "Liberar edição", "Excluir",
// "Desfazer", "Novo", "Salvar", "Fechar" with the keys F2, F6, Ctrl+Z, Ctrl+N, Ctrl+S and
// Escape; the window cannot close with unsaved changes, except that an insertion with an empty
// name is silently abandoned.
class RecordWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window modally; true when a save wrote the record (RecordChanged).
    bool Execute();

    bool RecordChanged() const { return recordChanged_; }
    bool EditUnlocked() const { return editUnlocked_; }

    // The bottom-row actions, also reached by their keys.
    void ToggleEdit();
    void New();
    virtual void Undo();
    void Delete();
    virtual void Save() = 0;

public slots:
    void reject() override;  // "Fechar", Escape (unless the window says otherwise), title bar

protected:
    // `clickLineY`: the bottom of the data area, which the click filter guards while locked.
    RecordWindow(AppContext& context, Cursor& cursor, int clickLineY, QWidget* parent);

    // Made by the derived window once its controls are bound: the bottom row at `top`, with the
    // line of the record's state under it; the window's height ends below that line.
    void BuildButtonRow(int top, int width);
    // After binding: the lock colours and the click filter take the bound controls.
    void FinishControls(QLineEdit* nameEdit, std::vector<QWidget*> shownWhileUnlocked);

    bool Editing() const;
    void ApplyLockState();
    void FocusStep();
    // The controls of required fields found empty: red until filled.
    void MarkRequired(const std::vector<std::string>& fields);

    // Hooks of the derived windows.
    virtual void Opening() {}                  // after the common opening steps
    virtual void ButtonsChanged(bool) {}       // after the common button state
    virtual bool UnlockAllowed() { return true; }
    virtual void EscapePressed() { reject(); }
    virtual void Closing() {}                  // the window is about to close
    virtual bool BeforeCloseCheck() { return true; }

    void showEvent(QShowEvent* event) override;
    bool KeyPressed(QKeyEvent& event);

    AppContext& context_;
    Cursor& cursor_;
    CursorLink* link_;
    LockColours* lockColours_;
    WindowInputFilter* inputFilter_;
    QLineEdit* nameEdit_ = nullptr;
    std::vector<QWidget*> shownWhileUnlocked_;

    QPushButton* bEdit = nullptr;
    QPushButton* bDel = nullptr;
    QPushButton* bUndo = nullptr;
    QPushButton* bNew = nullptr;
    QPushButton* bSave = nullptr;
    QPushButton* bFechar = nullptr;
    QLabel* lbEstado = nullptr;  // protected or unlocked, and which button changes it

    bool editUnlocked_ = false;
    bool recordChanged_ = false;

private:
    void ButtonState();
    void MarkRequiredLabels();
    void ShowStateHint();

    bool typedWhileLocked_ = false;
    bool CloseRequest();
};

}  // namespace kelvora::gui
