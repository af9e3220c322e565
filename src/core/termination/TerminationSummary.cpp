#include "termination/TerminationSummary.h"

#include <string>

#include "common/Formats.h"
#include "termination/TerminationCodes.h"

namespace kelvora {

namespace {

bool Listed(Money amount)
{
    return amount >= Money::FromCents(1) || amount <= Money::FromCents(-1);
}

class RowList {
public:
    explicit RowList(TerminationResult& result) : result_(result) {}

    void Credit(const std::string& label, Money amount)
    {
        if (!Listed(amount)) return;
        result_.rows.push_back({label, TerminationRow::Kind::Credit, amount, Money(), false});
        credits_ += amount;
    }
    void Debit(const std::string& label, Money amount)
    {
        if (!Listed(amount)) return;
        result_.rows.push_back({label, TerminationRow::Kind::Debit, Money(), amount, false});
        debits_ += amount;
    }
    void Close()
    {
        result_.totalCredits = credits_;
        result_.totalDebits = debits_;
        result_.net = credits_ - debits_;
        result_.rows.push_back({"TOTAIS", TerminationRow::Kind::Totals, credits_, debits_, false});
        // The net goes in the credit column when not negative, else without its sign in the debits.
        const bool negative = result_.net < Money();
        result_.rows.push_back({"Total LÍQUIDO", TerminationRow::Kind::Net, negative ? Money() : result_.net,
                                negative ? -result_.net : Money(), true});
    }

private:
    TerminationResult& result_;
    Money credits_;
    Money debits_;
};

std::string NoticeLabel(const TerminationResult& r)
{
    const std::string label = "Aviso prévio indenizado";
    const int days = r.dates.paidNoticeDays;
    if (IsHalfNoticeCode(r.code)) return label + " (metade de " + std::to_string(days) + " dias)";
    return days == 30 ? label : label + " (" + std::to_string(days) + " dias)";
}

std::string Twelfths(int months) { return "(" + std::to_string(months) + "/12)"; }

}  // namespace

void BuildTerminationRows(TerminationResult& r)
{
    r.rows.clear();
    RowList rows(r);
    rows.Credit(NoticeLabel(r), r.noticePaid);
    rows.Credit("Saldo de salário", r.salaryBalance);
    const std::string half = r.code == termination_code::kMutualFault ? ", metade" : "";
    rows.Credit("Décimo terceiro salário " + Twelfths(r.thirteenthMonths) + half, r.thirteenth);
    rows.Credit(r.thirteenthNoticeMonths == 1 ? std::string("Décimo terceiro salário indenizado")
                                              : "Décimo terceiro salário indenizado " + Twelfths(r.thirteenthNoticeMonths),
                r.thirteenthNotice);
    if (r.duePeriods > 1)
        rows.Credit("Férias vencidas em dobro (" + std::to_string(r.duePeriods - 1) + ")", r.vacationDouble);
    rows.Credit(r.vacationDueDays > 0 && r.vacationDueDays < 30
                    ? "Férias vencidas (" + std::to_string(r.vacationDueDays) + " dias)" : std::string("Férias vencidas"),
                r.vacationDue);
    rows.Credit("Férias proporcionais " + Twelfths(r.vacationMonths) + half, r.vacationProportional);
    rows.Credit("Um terço constitucional s/ férias", r.vacationThird);
    const std::string stability = r.stabilityEnd > 0 ? " (até " + DateText(r.stabilityEnd) + ")" : "";
    rows.Credit("Indenização da estabilidade da gestante" + stability, r.pregnancyIndemnity);
    rows.Credit("13º salário da estabilidade " + Twelfths(r.stabilityMonths), r.pregnancyThirteenth);
    rows.Credit("Férias da estabilidade " + Twelfths(r.stabilityMonths), r.pregnancyVacation);
    rows.Credit("1/3 s/ férias da estabilidade", r.pregnancyVacationThird);
    rows.Credit("Indenização por quebra de contrato", r.contractBreakCredit);
    rows.Credit(FamilyAllowanceLegend(r.familyAllowance), r.familyAllowance.total);
    rows.Debit("Indenização por quebra de contrato", r.contractBreakDebit);
    rows.Debit("Faltas no mês (" + std::to_string(r.absences) + ")", r.absenceDiscount);
    rows.Debit("Adiantamentos de salário", r.advances);
    rows.Debit("INSS sobre salário", r.inssSalary);
    rows.Debit("INSS sobre décimo terceiro", r.inssThirteenth);
    rows.Debit("IRRF - Salário", r.irrfSalary);
    rows.Debit("IRRF - Décimo terceiro", r.irrfThirteenth);
    rows.Debit("IRRF - Férias", r.irrfVacation);
    rows.Debit("Desconto adiantamento décimo terceiro", r.thirteenthAdvance);
    rows.Debit("Desconto 2ª parcela do décimo terceiro", r.thirteenthSecondPaid);
    rows.Debit("Desconto do aviso prévio indenizado", r.noticeDiscount);
    rows.Close();
}

}  // namespace kelvora
