#include "termination/TerminationFigures.h"

#include "common/Formats.h"
#include "termination/TerminationGuides.h"

namespace kelvora {

std::vector<TerminationFigure> TerminationFigures(const TerminationResult& r, Money oldDepositsBalance, bool csv)
{
    const auto amount = [csv](Money m) { return csv ? FormatMoneyF(m) : FormatMoneyN(m); };
    return {
        {"afastamento", "Afastamento", DateText(r.dates.separation)},
        {"aviso_dias", "Dias de aviso prévio", std::to_string(r.dates.noticeDays)},
        {"aviso_previo", "Aviso prévio indenizado", amount(r.noticePaid)},
        {"saldo_salario", "Saldo de salário", amount(r.salaryBalance)},
        {"decimo_avos", "Décimo terceiro (avos)", std::to_string(r.thirteenthMonths)},
        {"decimo", "Décimo terceiro proporcional", amount(r.thirteenth)},
        {"decimo_aviso", "Décimo terceiro indenizado", amount(r.thirteenthNotice)},
        {"ferias_vencidas", "Férias vencidas", amount(r.vacationDue)},
        {"ferias_dobro", "Férias vencidas em dobro", amount(r.vacationDouble)},
        {"ferias_avos", "Férias proporcionais (avos)", std::to_string(r.vacationMonths)},
        {"ferias_proporcionais", "Férias proporcionais", amount(r.vacationProportional)},
        {"um_terco", "Um terço sobre férias", amount(r.vacationThird)},
        {"estabilidade_ate", "Estabilidade da gestante até", r.stabilityEnd > 0 ? DateText(r.stabilityEnd) : ""},
        {"indenizacao_estabilidade", "Indenização da estabilidade da gestante", amount(r.pregnancyIndemnity)},
        {"decimo_estabilidade", "13º salário da estabilidade", amount(r.pregnancyThirteenth)},
        {"ferias_estabilidade", "Férias da estabilidade com 1/3", amount(r.pregnancyVacation + r.pregnancyVacationThird)},
        {"salario_familia", "Salário-família", amount(r.familyAllowance.total)},
        {"quebra_contrato_credito", "Indenização por quebra de contrato (a receber)", amount(r.contractBreakCredit)},
        {"quebra_contrato_desconto", "Indenização por quebra de contrato (a descontar)", amount(r.contractBreakDebit)},
        {"desconto_aviso", "Desconto do aviso prévio", amount(r.noticeDiscount)},
        {"desconto_decimo", "Décimo terceiro já pago", amount(r.thirteenthAdvance + r.thirteenthSecondPaid)},
        {"inss", "INSS sobre salário", amount(r.inssSalary)},
        {"inss_decimo", "INSS sobre décimo terceiro", amount(r.inssThirteenth)},
        {"irrf", "IRRF", amount(r.irrfTotal)},
        {"total_creditos", "Total de créditos", amount(r.totalCredits)},
        {"total_debitos", "Total de débitos", amount(r.totalDebits)},
        {"liquido", "Líquido", amount(r.net)},
        {"prazo_pagamento", "Prazo para o pagamento", DateText(r.paymentDeadline)},
        {"fundo_3_2", "Fundo de 3,2 % fica com", IndemnityFundKey(r.indemnityFund)},
        {"guia_fgts", "Guia do FGTS da rescisão", r.grfcEnabled ? "sim" : "não"},
        {"multa_fgts_2015", "Multa sobre os depósitos do FGTS até 09/2015", amount(OldDepositsFine(r, oldDepositsBalance))},
    };
}

}  // namespace kelvora
