#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace kelvora::gui {

class DateFieldEdit;

// The dates of a notice page: the date typed (the notice's when it is worked, else the
// separation's) and, for a worked notice, its last day beside it, read only.
class TerminationNoticeDates final : public QWidget {
    Q_OBJECT
public:
    // `suffix` completes the names the window tests know: "Aviso" gives lbDataAviso, dtAviso,
    // lbAfastAviso and edAfastAviso.
    TerminationNoticeDates(const QString& suffix, QWidget* parent);

    DateFieldEdit* DateField() const { return date_; }

    // Nothing before a box is checked; then the date under its label and, for a worked notice,
    // its last day (`separation`).
    void Show(bool anyBox, bool worked, const QString& separation);

    // Another row under the dates, aligned with them.
    void AddRow(QLabel* label, QWidget* field);

signals:
    void dateEdited();
    void calendarRequested();

private:
    QGridLayout* grid_;
    QLabel* dateLabel_;
    DateFieldEdit* date_;
    QLabel* separationLabel_;
    QLineEdit* separation_;
};

}  // namespace kelvora::gui
