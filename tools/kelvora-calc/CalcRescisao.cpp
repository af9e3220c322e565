#include "CalcRescisao.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "CalcPaths.h"
#include "app/AppPaths.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/TaxTablesLoader.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationResult.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora::calc {

namespace {

// The final codes the window stores; "AC" is the agreement.
bool ReadCode(const std::string& text, int& code)
{
    const std::optional<int> parsed = ParseTerminationCode(text);
    if (!parsed) return false;
    using namespace termination_code;
    for (int known : {kWorkedNotice, kPaidNotice, kResignationWorked, kResignationDiscounted, kResignationWaived, kDeath,
                      kExperienceEnd, kExperienceBreakByEmployee, kExperienceBreakByEmployer, kRetirement, kJustCause,
                      kPregnantWorked, kPregnantPaid, kAgreement, kIndirect, kMutualFault})
        if (*parsed == known) {
            code = known;
            return true;
        }
    return false;
}

// Whole years of service from `admission` to `day` (an anniversary counts on its day).
int FullYears(DateTime admission, DateTime day)
{
    int years = YearOf(day) - YearOf(admission);
    while (years > 0 && IncMonth(admission, 12 * years) > day) --years;
    return std::max(years, 0);
}

// The vacation owed at the position date when the last `duePeriods` periods complete at the
// separation had no vacation: the periods the projected notice completes are owed in full too.
PendingVacationResult VacationAtPosition(DateTime admission, DateTime separation, int duePeriods, DateTime position)
{
    std::set<int> taken;
    for (int period = 1; period <= FullYears(admission, separation) - duePeriods; ++period) taken.insert(period);
    return PendingVacationFrom(admission, taken, position);
}

void Print(const TerminationResult& r, Money oldDepositsBalance, bool csv)
{
    struct Row { const char* field; const char* label; std::string value; };
    const auto amount = [csv](Money m) { return csv ? FormatMoneyF(m) : FormatMoneyN(m); };
    const std::vector<Row> rows = {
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
        {"ferias_estabilidade", "Férias da estabilidade com 1/3",
         amount(r.pregnancyVacation + r.pregnancyVacationThird)},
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
    for (const Row& row : rows) {
        if (csv) std::cout << row.field << ";" << row.value << "\n";
        else std::cout << row.label << ": " << row.value << "\n";
    }
}

}  // namespace

int Rescisao(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2,
                    {"--admissao", "--data", "--codigo", "--salario", "--periodos-vencidos", "--dependentes", "--parto",
                     "--saldo-fgts-2015", "--conf"},
                    {"--csv", "--sem-opcao-fgts"}, error))
        return Fail(error);
    for (const char* required : {"--admissao", "--data", "--codigo", "--salario"})
        if (!args.Has(required)) return Fail(std::string("falta ") + required);

    TerminationInputs in;
    if (!ReadDate(args.Text("--admissao"), in.contract.admission))
        return Fail("data de admissão inválida: \"" + args.Text("--admissao") + "\" (use AAAA-MM-DD)");
    if (!ReadDate(args.Text("--data"), in.record.date))
        return Fail("data inválida: \"" + args.Text("--data") + "\" (use AAAA-MM-DD)");
    if (!ReadCode(args.Text("--codigo"), in.record.code))
        return Fail("código de rescisão inválido: \"" + args.Text("--codigo")
                    + "\" (use 11, 12, 21, 22, 23, 30, 40, 50, 60, 70, 80, 91, 92, AC (acordo), RI (rescisão "
                    "indireta) ou CR (culpa recíproca))");
    in.record.paidNotice = in.record.code == termination_code::kPaidNotice
                           || in.record.code == termination_code::kResignationDiscounted
                           || in.record.code == termination_code::kPregnantPaid;
    if (!ReadSalary(args.Text("--salario"), in.history.salary))
        return Fail("salário inválido: \"" + args.Text("--salario") + "\" (use por exemplo 2000,00)");
    if (args.Has("--periodos-vencidos") && !ReadCount(args.Text("--periodos-vencidos"), 60, in.history.completePeriods))
        return Fail("número de períodos vencidos inválido: \"" + args.Text("--periodos-vencidos") + "\"");
    // Before 2015-10 FGTS was optional; by default the contract opted into it at the admission.
    if (args.Has("--sem-opcao-fgts")) in.contract.comFgts = "N";
    Money oldDepositsBalance;
    if (args.Has("--saldo-fgts-2015") && !ReadSalary(args.Text("--saldo-fgts-2015"), oldDepositsBalance))
        return Fail("saldo do FGTS inválido: \"" + args.Text("--saldo-fgts-2015") + "\" (use por exemplo 5000,00)");
    if (args.Has("--dependentes") && !ReadCount(args.Text("--dependentes"), 99, in.contract.dependants))
        return Fail("número de dependentes inválido: \"" + args.Text("--dependentes") + "\"");
    if (in.contract.admission > in.record.date)
        return Fail("a admissão é posterior à data da rescisão");
    const bool pregnant = in.record.code == termination_code::kPregnantWorked
                          || in.record.code == termination_code::kPregnantPaid;
    if (pregnant && !args.Has("--parto"))
        return Fail("falta --parto: a data do parto, prevista ou real (AAAA-MM-DD), fixa a estabilidade da gestante");
    if (args.Has("--parto") && (!pregnant || !ReadDate(args.Text("--parto"), in.record.childBirth)))
        return Fail("data do parto inválida: \"" + args.Text("--parto") + "\" (use AAAA-MM-DD, só nos códigos 91 e 92)");

    AppPaths paths;
    if (!ToolPaths(args, argv[0], paths, error)) return Fail(error);
    StderrMessages messages;
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::LoadFile(paths.ConfFile(kLegislationFile), problems);
    in.law = law.AtDate(in.record.date, ConfiguredRates()).termination;
    if (in.record.code == termination_code::kAgreement && !in.law.agreement)
        return Fail("o acordo entre empregado e empregador só existe nas rescisões a partir de 11/11/2017");
    const TerminationDates dates = PlanTermination(in.record, in.contract.admission, in.law);
    const int fullYears = FullYears(in.contract.admission, dates.separation);
    if (in.history.completePeriods > fullYears)
        return Fail("períodos vencidos demais: " + std::to_string(in.history.completePeriods) + " (de "
                    + DateText(in.contract.admission) + " a " + DateText(dates.separation) + " há "
                    + std::to_string(fullYears) + " período(s) aquisitivo(s) completo(s))");
    const int year = YearOf(dates.separation), month = MonthOf(dates.separation);
    const TaxTablesLoadResult load = LoadTaxTableFiles(CompetenceKey(year, month), paths.ConfFile(kIRPFTableFile),
                                                       paths.ConfFile(kINSSTableFile), in.tables, messages);
    problems.insert(problems.end(), load.problems.begin(), load.problems.end());
    for (const TaxTableProblem& problem : problems) messages.ShowMsg(problem.Text());
    in.monthRules = law.ForMonth(year, month, ConfiguredRates());
    // The typed periods are those complete at the separation; the projected notice may complete
    // one more, and the running period's months are counted to its end.
    const PendingVacationResult pending =
        VacationAtPosition(in.contract.admission, dates.separation, in.history.completePeriods, dates.vacationPosition);
    in.history.completePeriods = pending.completePeriods;
    in.history.proportionalMonths = pending.proportionalMonths;
    in.today = in.record.date;

    const TerminationResult result = CalculateTermination(in);
    if (!result.ok) return Fail(result.error);
    Print(result, oldDepositsBalance, args.Has("--csv"));
    return kOk;
}

}  // namespace kelvora::calc
