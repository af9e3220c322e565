#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace kelvora::gui {

class DateFieldEdit;

// What page "OutrosMot" shows for the reason chosen.
struct TerminationOtherView {
    QString dateLabel;          // "Data do falecimento:"...
    QString date;               // the record's date, as text
    bool dateEditable = true;   // the end of an experience contract has its date fixed
    QString notes;              // the experience contract's notes; empty otherwise
    bool justCause = false;     // the cause list and the letter
    bool reasonHelp = false;    // the help button of the reason (death, retirement)
};

// Page "OutrosMot": the reasons with a single date (death, the experience contract, retirement,
// just cause, the agreement, the indirect termination, the mutual fault); for just cause, the
// cause from the law's list and its letter.
class TerminationOtherPage final : public QWidget {
    Q_OBJECT
public:
    explicit TerminationOtherPage(QWidget* parent = nullptr);

    DateFieldEdit* DateField() const { return date_; }
    void Show(const TerminationOtherView& view);
    // The cause chosen: its index in JustCauseCauses(); -1 for none.
    int Cause() const;
    // Back to "(escolha a causa)".
    void ClearCause();

signals:
    void dateEdited();
    void dateCalendarRequested();
    // The cause's index in JustCauseCauses(); -1 for none.
    void causeChosen(int cause);
    void letterClicked();
    void helpClicked();
    void backClicked();
    void advanceClicked();

private:
    QLabel* dateLabel_;
    DateFieldEdit* date_;
    QLabel* notes_;
    QLabel* causeLabel_;
    QComboBox* cause_;
    QPushButton* letter_;
    QPushButton* help_;
};

}  // namespace kelvora::gui
