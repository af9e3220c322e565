#pragma once

#include <QWidget>
#include <array>

#include "payroll/MonthStrip.h"

class QLabel;
class QToolButton;

namespace kelvora::gui {

// The top of the pay window: the employee's band, the strip of months with its arrows, and the
// month's name with the salary.
class PayMonthHeading final : public QWidget {
    Q_OBJECT
public:
    explicit PayMonthHeading(QWidget* parent = nullptr);

    void ShowHeader(const QString& text);
    void ShowStrip(const MonthStrip& strip);
    void ShowMonth(const QString& month, const QString& salary);

signals:
    void monthButtonClicked(int button);
    void stepClicked(int delta);        // one month back (-1) or forward (+1)
    void shiftClicked(int direction);   // twelve months back (-1) or forward (+1)

private:
    QWidget* BuildStrip();

    QLabel* lbHeader;
    std::array<QToolButton*, MonthStrip::kButtons> sbMes{};
    QLabel* pMes;
    QLabel* Label7;
};

}  // namespace kelvora::gui
