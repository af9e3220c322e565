#pragma once

#include "common/Money.h"
#include "common/Rate.h"

namespace kelvora {

// How the month's FGTS deposit was reached, as the pay calculation leaves it for the FGTS
// breakdown window. All amounts in reais; zero when the month has none.
struct FgtsBreakdown {
    Money remuneracao;         // "Remuneração": the month's pay subject to FGTS
    Money faltas;              // "Faltas": absences deducted
    Money salarioMaternidade;  // "Salário-maternidade"
    Money ferias;              // "Férias (+ 1/3)"
    Money decTercParcela1;     // "Déc. Terceiro - Parcela 1"
    Money decTercParcela2;     // "Déc. Terceiro - Parcela 2"
    Money total;               // "TOTAL": the FGTS base
    Money fgts;                // "FGTS": the deposit
    Rate fgtsRate;             // the FGTS rate of the month (8 %)
    Rate indemnityRate;        // the indemnity fund's rate (3,2 %)
    bool withIndemnity = false;  // from competence 2015-10: the indemnity fund is collected too
    Money indenizacao;         // "Indenização compensatória (3,2%)": the indemnity fund
    Money totalRecolher;       // "Total a recolher": FGTS + indemnity
};

}  // namespace kelvora
