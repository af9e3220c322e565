#include "termination/TerminationSummaryTable.h"

#include <QHeaderView>
#include <QTableWidget>

#include "common/BgrColor.h"
#include "common/ControlColours.h"
#include "common/Formats.h"

namespace kelvora::gui {

namespace {

constexpr int kLabelWidth = 290;  // wide enough for "Aviso prévio indenizado (metade de 90 dias)"
constexpr int kAmountWidth = 90;
constexpr int kRowHeight = 20;
// The rows shown at the least; longer lists scroll, so the window fits a 1280x720 screen.
constexpr int kMinimumRows = 12;
const QColor kCream(0xFF, 0xFB, 0xF0);
const QColor kGreen(0x00, 0x80, 0x00);

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QString AmountText(Money amount)
{
    return amount == Money() ? QString() : QString::fromStdString(FormatMoneyN(amount) + " ");
}

}  // namespace

QTableWidget* NewTerminationSummaryTable(QWidget* parent)
{
    auto* table = new QTableWidget(0, 3, parent);
    table->setObjectName(QStringLiteral("grResumo"));
    table->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Créditos"), QStringLiteral("Débitos")});
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setColumnWidth(0, kLabelWidth);
    // The labels take the width the window gives: "Indenização da estabilidade da gestante (até
    // 10/02/2025)" is longer than the least width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setColumnWidth(1, kAmountWidth);
    table->setColumnWidth(2, kAmountWidth);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setMinimumSize(kLabelWidth + 2 * kAmountWidth + 24, kMinimumRows * kRowHeight + 28);
    return table;
}

void FillTerminationSummaryTable(QTableWidget* table, const TerminationResult& result)
{
    table->setRowCount(0);
    table->setRowCount(static_cast<int>(result.rows.size()));
    const QColor maroon = ColorFromBgr(colours::kMaroon);
    int row = 0;
    for (const TerminationRow& line : result.rows) {
        QTableWidgetItem* label = Cell(QStringLiteral("  ") + QString::fromStdString(line.label), Qt::AlignLeft);
        label->setBackground(kCream);
        QFont labelFont = label->font();
        labelFont.setBold(line.bold || line.kind == TerminationRow::Kind::Totals);
        label->setFont(labelFont);
        QTableWidgetItem* credit = Cell(AmountText(line.credit), Qt::AlignRight);
        QTableWidgetItem* debit = Cell(AmountText(line.debit), Qt::AlignRight);
        credit->setForeground(kGreen);
        debit->setForeground(maroon);
        for (QTableWidgetItem* amount : {credit, debit}) {
            QFont font = amount->font();
            font.setBold(true);
            amount->setFont(font);
        }
        table->setItem(row, 0, label);
        table->setItem(row, 1, credit);
        table->setItem(row, 2, debit);
        ++row;
    }
}

}  // namespace kelvora::gui
