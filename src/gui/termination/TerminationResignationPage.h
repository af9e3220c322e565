#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QPushButton;

namespace kelvora::gui {

class DateFieldEdit;
class TerminationNoticeDates;

// Page "APedido": the employee's resignation; the notice worked, discounted or neither, and its
// date.
class TerminationResignationPage final : public QWidget {
    Q_OBJECT
public:
    explicit TerminationResignationPage(QWidget* parent = nullptr);

    DateFieldEdit* DateField() const;

    // The box the flow holds (1 worked, 2 discounted, 3 neither; 0 none) and what follows from
    // it: the date's label, a worked notice's last day (`separation`), the letter, "Avançar".
    void ShowBox(int box, const QString& separation);

signals:
    void boxClicked(int box);
    void dateEdited();
    void dateCalendarRequested();
    void letterClicked();
    void helpClicked();
    void backClicked();
    void advanceClicked();

private:
    std::array<QCheckBox*, 4> boxes_{};  // by box number; 0 unused
    TerminationNoticeDates* dates_;
    QPushButton* letter_;
    QPushButton* advance_;
};

}  // namespace kelvora::gui
