#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kelvora::gui {

class DateFieldEdit;
class TerminationNoticeDates;

// Page "aviso": the notice of a dismissal without cause (reasons 1 and 9), worked or paid, its
// date and, for the pregnant employee, the childbirth that fixes her stability.
class TerminationNoticePage final : public QWidget {
    Q_OBJECT
public:
    explicit TerminationNoticePage(QWidget* parent = nullptr);

    DateFieldEdit* DateField() const;
    DateFieldEdit* ChildBirthField() const { return childBirth_; }

    // The stability warning and the childbirth's row, for the pregnant employee only.
    void ShowPregnancy(bool pregnant, const QString& childBirth);
    // The boxes as the flow holds them and what follows from them: the date's label, a worked
    // notice's last day (`separation`), the letter's caption, "Avançar".
    void ShowBoxes(bool worked, bool paid, const QString& separation);

signals:
    void workedClicked();
    void paidClicked();
    void dateEdited();
    void dateCalendarRequested();
    void childBirthEdited();
    void childBirthCalendarRequested();
    void letterClicked();
    void helpClicked();
    void backClicked();
    void advanceClicked();

private:
    QCheckBox* worked_;
    QCheckBox* paid_;
    QLabel* pregnantWarning_;
    TerminationNoticeDates* dates_;
    QLabel* childBirthLabel_;
    DateFieldEdit* childBirth_;
    QPushButton* letter_;
    QPushButton* advance_;
};

}  // namespace kelvora::gui
