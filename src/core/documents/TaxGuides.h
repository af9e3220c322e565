#pragma once

#include <optional>

#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"

namespace kelvora {

// The two guides of the years before the single guide, filled alike by the pay, the vacation,
// the thirteenth and the termination: the GPS of the INSS and the DARF of the income tax.

// How a guide prints an amount of less than one cent either way: "0,00" (the pay's and the
// termination's guides), or nothing (the vacation's and the thirteenth's).
enum class GuideAmount { Always, BlankBelowCent };

// The GPS ("GPS_prev.html"): "{Valor}" and "{Total}" the total, "{Compet}" "mm/yyyy",
// "{Vencimento}" the due date.
struct GpsValues {
    Money total;                 // reais: every INSS the guide collects
    int year = 0;
    int month = 0;               // the competence, 1..12
    DateTime dueDate = 0;
    GuideAmount amount = GuideAmount::Always;
};
void FillGps(DocumentLines& lines, const GpsValues& values);

// The DARF ("darf.html"): "{V_IRPF}" and "{V_TOTIRPF}" the tax, "{Data}" and "{PerAp}" the date
// ("dd/mm/yyyy"; empty without one).
struct DarfValues {
    Money irrf;                          // reais
    std::optional<DateTime> date;        // the termination's separation; none elsewhere
    GuideAmount amount = GuideAmount::Always;
};
void FillDarf(DocumentLines& lines, const DarfValues& values);

}  // namespace kelvora
