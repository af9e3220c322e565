#pragma once

#include "common/Money.h"

namespace kelvora {

class AppContext;

// The advances and the absences of one month, from the occurrence records themselves.
struct AdvancesAndAbsences {
    Money advances;    // sum of VALOR of the advances (80) dated in the month, in reais
    int absences = 0;  // number of absence records (60) dated in the month; two on one day count two
};

// Scans the occurrences of the current employee dated in `month` of `year` (all types, so the
// filter of tblOCORRENCIAS is left on all of the employee's rows).
AdvancesAndAbsences SumAdvancesAndAbsences(AppContext& context, int month, int year);

}  // namespace kelvora
