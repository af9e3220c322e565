#pragma once

namespace kelvora {

// The three rates the configuration file may change (section "Global"), each a fraction. Every
// user computes its amount as CentRoundedProduct of the rate and its base.
struct ConfiguredRates {
    static constexpr const char* kEmployerINSSKey = "INSS_Aliquota_Empregador";
    static constexpr const char* kFGTSKey = "FGTS_Aliquota";
    static constexpr const char* kFGTSFineKey = "FGTS_Aliquota_Multa";

    double employerINSS = 0.12;  // employer's INSS rate on the pay
    double fgts = 0.08;          // FGTS deposit rate on the pay
    double fgtsFine = 0.4;       // FGTS fine rate on the FGTS balance at a dismissal
};

}  // namespace kelvora
