#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kelvora::gui {

// A date field: a short edit (at most 10 characters, "dd/mm/yyyy") with the calendar button at
// its right. The window decides what the button does (it usually opens TfHCal below the field).
class DateFieldEdit : public QWidget {
    Q_OBJECT
public:
    explicit DateFieldEdit(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* calendarButton() const { return button_; }

signals:
    void calendarRequested();

private:
    QLineEdit* edit_;
    QToolButton* button_;
};

}  // namespace kelvora::gui
