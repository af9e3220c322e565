#include "agenda/Obligation.h"

namespace kelvora {

const char* ObligationKindKey(ObligationKind kind)
{
    switch (kind) {
    case ObligationKind::Salary: return "salario";
    case ObligationKind::MonthGuide: return "guia";
    case ObligationKind::ThirteenthFirst: return "decimo-1";
    case ObligationKind::ThirteenthSecond: return "decimo-2";
    case ObligationKind::ThirteenthGuide: return "decimo-guia";
    case ObligationKind::VacationNotice: return "ferias-aviso";
    case ObligationKind::VacationPayment: return "ferias-pagamento";
    case ObligationKind::ConcessionEnd: return "ferias-concessivo";
    case ObligationKind::ExperienceEnd: return "experiencia";
    case ObligationKind::TerminationPayment: return "rescisao";
    case ObligationKind::IncomeStatement: return "informe-rendimentos";
    }
    return "";
}

}  // namespace kelvora
