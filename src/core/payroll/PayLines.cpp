/*
 * Holds the fixed table of the thirteen pay lines, each with its code and default legend, and the
 * predicates that classify a line number as credit, free, editable value or day-count.
 * EmptyPayLines seeds every legend from the table, and ShownLegend appends the day count that the
 * salary, medical-certificate and absence lines display.
 */
#include "payroll/PayLines.h"

#include <stdexcept>

namespace kelvora {

namespace {

// Slot 0 is blank so that a line number indexes the table directly; the empty legends belong to
// the four free lines.
constexpr PayLineKind kKinds[kPayLineCount + 1] = {
    {"", ""},
    {"PSAL", "Salário base"},
    {"PDFR", "Diferença de férias"},
    {"PEX1", ""},
    {"PEX2", ""},
    {"PATM", "Atestado médico"},
    {"DPRV", "INSS"},
    {"DIRP", "IRRF"},
    {"DFLT", "Faltas"},
    {"DADS", "Adiantamento salarial"},
    {"DVTR", "Vale transporte"},
    {"DSND", "Mensalidade sindical"},
    {"DEX1", ""},
    {"DEX2", ""},
};

}  // namespace

const PayLineKind& PayLineKindOf(int number)
{
    // Any number outside 1..13 throws, so callers must stay in range.
    if (number < 1 || number > kPayLineCount) throw std::out_of_range("linha da folha inexistente");
    return kKinds[number];
}

bool IsCreditLine(int number) { return number >= 1 && number <= kLastCreditLine; }

bool IsFreeLine(int number)
{
    return number == kLinePEX1 || number == kLinePEX2 || number == kLineDEX1 || number == kLineDEX2;
}

bool IsEditableValueLine(int number)
{
    return IsFreeLine(number) || number == kLineDVTR || number == kLineDSND;
}

bool ShowsDayCount(int number)
{
    return number == kLinePSAL || number == kLinePATM || number == kLineDFLT;
}

PayLines EmptyPayLines()
{
    PayLines lines{};
    for (int number = 1; number <= kPayLineCount; ++number) {
        lines[number].legendText = PayLineKindOf(number).defaultLegend;
    }
    return lines;
}

std::string ShownLegend(int number, const PayLine& line)
{
    if (!ShowsDayCount(number) || line.param1 < 1) return line.legendText;
    // For example, a count of 0 shows "Faltas", 1 shows "Faltas  (um dia)" and 3 shows "Faltas  (3
    // dias)".
    if (line.param1 == 1) return line.legendText + "  (um dia)";
    return line.legendText + "  (" + std::to_string(line.param1) + " dias)";
}

}  // namespace kelvora
