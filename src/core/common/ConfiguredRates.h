#pragma once

#include "common/Rate.h"

namespace kelvora {

// The three rates the configuration file may change (section "Global"). Every user computes its
// amount as CentRoundedProduct of the rate and its base. From competence 2015-10 the law of the
// month (Legislacao.dat) sets the employer's and the FGTS rates; these then only serve the
// months before.
struct ConfiguredRates {
    static constexpr const char* kEmployerINSSKey = "INSS_Aliquota_Empregador";
    static constexpr const char* kFGTSKey = "FGTS_Aliquota";
    static constexpr const char* kFGTSFineKey = "FGTS_Aliquota_Multa";

    Rate employerINSS = Rate::Percent(12);  // employer's INSS rate on the pay
    Rate fgts = Rate::Percent(8);           // FGTS deposit rate on the pay
    Rate fgtsFine = Rate::Percent(40);      // FGTS fine rate on the FGTS balance at a dismissal
};

}  // namespace kelvora
