#pragma once

#include <optional>

#include "common/DateTime.h"
#include "common/Money.h"
#include "common/Rate.h"

namespace kelvora {

// What the FGTS termination guide is computed from besides the calculation.
struct GrfcInputs {
    Money balance;                        // B: the FGTS balance for termination purposes, reais
    Money previousMonth;                  // R: the previous month's remuneration to collect; zero when not
    std::optional<DateTime> optionDate;   // the FGTS option date printed; none without an option
    Rate fgtsRate = Rate::Percent(8);     // "FGTS_Aliquota"
    Rate fineRate = Rate::Percent(40);    // "FGTS_Aliquota_Multa"
};

}  // namespace kelvora
