/*
 * Builds the pay window's top block as one column: the header band; a strip of month buttons
 * between back and forward arrows; and a row with the month's name on the left and the salary on
 * the right. Clicks leave as signals. A month button sends its index, the single arrows a step of
 * one month, and the double arrows a shift of twelve months. The Show methods only write the texts
 * and states they are given.
 */
#include "payroll/PayMonthHeading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelvora::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PayMonthHeading::PayMonthHeading(QWidget* parent) : QWidget(parent)
{
    // The window's own spacing, so the heading stands as if its rows were the window's.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    lbHeader = new QLabel(this);
    lbHeader->setObjectName(QStringLiteral("lbHeader"));
    lbHeader->setStyleSheet(QStringLiteral(
        "background-color: #1f4e79; color: white; font-weight: bold; font-size: 11pt; padding: 4px;"));
    column->addWidget(lbHeader);
    column->addWidget(BuildStrip());

    auto* monthRow = new QHBoxLayout;
    pMes = new QLabel(this);
    pMes->setObjectName(QStringLiteral("pMes"));
    pMes->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold; color: navy;"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("font-weight: bold;"));
    monthRow->addWidget(pMes);
    // The stretch pushes Label7 to the right edge, opposite the month's name.
    monthRow->addStretch();
    monthRow->addWidget(Label7);
    column->addLayout(monthRow);
}

QWidget* PayMonthHeading::BuildStrip()
{
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Builds one arrow button; NoFocus keeps the focus in whatever field is being typed in.
    const auto arrow = [&](const QString& name, const QString& text, const QString& tip) {
        auto* button = new QToolButton(strip);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(tip);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(28, 26);
        return button;
    };
    QToolButton* yearBack = arrow(QStringLiteral("LbSpeedButton14"), QStringLiteral("<<"),
                                  QStringLiteral("Doze meses para trás"));
    QToolButton* monthBack = arrow(QStringLiteral("LbSpeedButton15"), QStringLiteral("<"),
                                   QStringLiteral("Mês anterior"));
    row->addWidget(yearBack);
    row->addWidget(monthBack);
    // Creates MonthStrip::kButtons buttons, named with two digits, so index 0 becomes sbMes01.
    for (int b = 0; b < MonthStrip::kButtons; ++b) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QStringLiteral("sbMes%1").arg(b + 1, 2, 10, QLatin1Char('0')));
        // Qt toggles a checkable button on every click; ShowStrip sets the checked state back from
        // the strip, so only the strip's selected button stays checked.
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(58, 26);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid gray; background-color: #ececec; }"
            "QToolButton:checked { background-color: navy; color: white; font-weight: bold; }"
            "QToolButton:disabled { color: #a0a0a0; }"));
        // Emits the 0-based button index b, not a month.
        connect(button, &QToolButton::clicked, this, [this, b] { emit monthButtonClicked(b); });
        sbMes[b] = button;
        row->addWidget(button);
    }
    QToolButton* monthForward = arrow(QStringLiteral("LbSpeedButton8"), QStringLiteral(">"),
                                      QStringLiteral("Mês seguinte"));
    QToolButton* yearForward = arrow(QStringLiteral("LbSpeedButton7"), QStringLiteral(">>"),
                                     QStringLiteral("Doze meses para a frente"));
    row->addWidget(monthForward);
    row->addWidget(yearForward);
    // The outer arrows shift by twelve months and the inner ones step by one; the sign gives the
    // direction.
    connect(yearBack, &QToolButton::clicked, this, [this] { emit shiftClicked(-1); });
    connect(monthBack, &QToolButton::clicked, this, [this] { emit stepClicked(-1); });
    connect(monthForward, &QToolButton::clicked, this, [this] { emit stepClicked(+1); });
    connect(yearForward, &QToolButton::clicked, this, [this] { emit shiftClicked(+1); });
    return strip;
}

void PayMonthHeading::ShowHeader(const QString& text)
{
    lbHeader->setText(text);
}

void PayMonthHeading::ShowStrip(const MonthStrip& strip)
{
    // Each button takes its text, enabled state and check from the strip by index; a selected
    // index outside 0 to kButtons - 1 leaves every button unchecked.
    for (int b = 0; b < MonthStrip::kButtons; ++b) {
        sbMes[b]->setText(Q(strip.ButtonText(b)));
        sbMes[b]->setEnabled(strip.ButtonEnabled(b));
        sbMes[b]->setChecked(b == strip.SelectedButton());
    }
}

void PayMonthHeading::ShowMonth(const QString& month, const QString& salary)
{
    pMes->setText(month);
    Label7->setText(salary);
}

}  // namespace kelvora::gui
