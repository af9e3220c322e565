#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/Money.h"

namespace kelvora {

// The thirteen lines of a pay sheet, in their fixed order (1-based positions). Credits are lines
// 1 to 5, debits 6 to 13; lines 3, 4, 12 and 13 are free lines whose legend the user types.
inline constexpr int kPayLineCount = 13;
inline constexpr int kLastCreditLine = 5;

enum PayLineNumber : int {
    kLinePSAL = 1,  // "Salário base"
    kLinePDFR = 2,  // "Diferença de férias"
    kLinePEX1 = 3,  // free credit
    kLinePEX2 = 4,  // free credit
    kLinePATM = 5,  // "Atestado médico"
    kLineDPRV = 6,  // "INSS"
    kLineDIRP = 7,  // "IRRF"
    kLineDFLT = 8,  // "Faltas"
    kLineDADS = 9,  // "Adiantamento salarial"
    kLineDVTR = 10, // "Vale transporte"
    kLineDSND = 11, // "Mensalidade sindical"
    kLineDEX1 = 12, // free debit
    kLineDEX2 = 13, // free debit
};

// The fixed facts of one line.
struct PayLineKind {
    const char* code;           // LEGENDA of its row in tblFOLHA ("PSAL")
    const char* defaultLegend;  // empty for the free lines
};

// The kind of line `number` (1..13).
const PayLineKind& PayLineKindOf(int number);

bool IsCreditLine(int number);         // lines 1 to 5
bool IsFreeLine(int number);           // lines 3, 4, 12, 13: legend typed by the user
bool IsEditableValueLine(int number);  // lines 3, 4, 10, 11, 12, 13: value typed by the user
bool ShowsDayCount(int number);        // lines 1, 5, 8: the legend names the days of PARAM1

// One line of the sheet as the pay window holds it.
struct PayLine {
    std::string legendText;  // the legend field: the default legend, or what the user typed on a
                             // free line; without the day count (see ShownLegend)
    std::string valueText;   // the value field as shown ("1.500,00"); empty for a zero value
    std::int32_t param1 = 0; // days: paid days of PSAL (0 for a whole month), certificate days
                             // of PATM, absence days of DFLT; 0 elsewhere
    std::int32_t param2 = 0; // read from a stored row, never written
    Money value;             // reais
    Money base;              // reais: INSS base on DPRV, IRPF base on DIRP; zero elsewhere
};

// Positions 1..13 used; [0] is unused so that line numbers index it directly.
using PayLines = std::array<PayLine, kPayLineCount + 1>;

// Every line zero, with its default legend and empty texts.
PayLines EmptyPayLines();

// The legend as the screen and the receipt show it: for lines 1, 5 and 8 the default legend
// followed by "  (um dia)" when PARAM1 is 1, or "  (N dias)" when it is 2 or more.
std::string ShownLegend(int number, const PayLine& line);

}  // namespace kelvora
