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
#include "app/ContractRules.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/TaxTablesLoader.h"
#include "payroll/FamilyChildren.h"
#include "termination/TerminationCodes.h"
#include "termination/TerminationFigures.h"
#include "termination/TerminationGuides.h"
#include "termination/TerminationResult.h"
#include "vacations/AcquisitionPeriods.h"

namespace kelvora::calc {

namespace {

// The final codes the window stores; "AC" is the agreement, "RI" the indirect termination, "CR"
// the mutual fault.
bool ReadCode(const std::string& text, int& code)
{
    const std::optional<int> parsed = ParseTerminationCode(text);
    if (!parsed) return false;
    for (int known : FinalTerminationCodes())
        if (*parsed == known) {
            code = known;
            return true;
        }
    return false;
}

// The experience term as "45+45" (two periods) or "90" (one): the days the window reads from the
// contract's PRAZO. The break of an experience contract is indemnified by the days left of it.
bool ReadExperience(const std::string& text, ExperienceTerm& term)
{
    const std::size_t plus = text.find('+');
    int first = 0, second = 0;
    if (!ReadCount(text.substr(0, plus), 720, first) || first == 0) return false;
    if (plus != std::string::npos && (!ReadCount(text.substr(plus + 1), 720, second) || second == 0)) return false;
    term.firstPeriod = first;
    term.secondPeriod = second;
    term.totalDays = first + second;
    return true;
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
    for (const TerminationFigure& figure : TerminationFigures(r, oldDepositsBalance, csv)) {
        if (csv) std::cout << figure.field << ";" << figure.value << "\n";
        else std::cout << figure.label << ": " << figure.value << "\n";
    }
}

}  // namespace

int Rescisao(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2,
                    {"--admissao", "--data", "--codigo", "--salario", "--periodos-vencidos", "--dependentes", "--parto",
                     "--saldo-fgts-2015", "--experiencia", "--filhos", "--conf"},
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
    int completePeriods = 0;
    if (args.Has("--periodos-vencidos") && !ReadCount(args.Text("--periodos-vencidos"), 60, completePeriods))
        return Fail("número de períodos vencidos inválido: \"" + args.Text("--periodos-vencidos") + "\"");
    // Before 2015-10 FGTS was optional; by default the contract opted into it at the admission.
    if (args.Has("--sem-opcao-fgts")) in.contract.comFgts = "N";
    Money oldDepositsBalance;
    if (args.Has("--saldo-fgts-2015") && !ReadSalary(args.Text("--saldo-fgts-2015"), oldDepositsBalance))
        return Fail("saldo do FGTS inválido: \"" + args.Text("--saldo-fgts-2015") + "\" (use por exemplo 5000,00)");
    if (args.Has("--dependentes") && !ReadCount(args.Text("--dependentes"), 99, in.contract.dependants))
        return Fail("número de dependentes inválido: \"" + args.Text("--dependentes") + "\"");
    int children = 0;
    if (args.Has("--filhos") && !ReadCount(args.Text("--filhos"), 20, children))
        return Fail("número de filhos inválido: \"" + args.Text("--filhos") + "\" (filhos menores de 14 anos "
                    "com a certidão entregue, de 0 a 20)");
    if (in.contract.admission > in.record.date)
        return Fail("a admissão é posterior à data da rescisão");
    using namespace termination_code;
    const bool experienceBreak = in.record.code == kExperienceBreakByEmployee || in.record.code == kExperienceBreakByEmployer;
    if (experienceBreak && !args.Has("--experiencia"))
        return Fail("falta --experiencia: o prazo do contrato de experiência (por exemplo 45+45 ou 90) fixa a "
                    "indenização pela quebra do contrato");
    if (args.Has("--experiencia") && !ReadExperience(args.Text("--experiencia"), in.contract.experience))
        return Fail("prazo de experiência inválido: \"" + args.Text("--experiencia") + "\" (use por exemplo 45+45 ou 90)");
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
    if (completePeriods > fullYears)
        return Fail("períodos vencidos demais: " + std::to_string(completePeriods) + " (de "
                    + DateText(in.contract.admission) + " a " + DateText(dates.separation) + " há "
                    + std::to_string(fullYears) + " período(s) aquisitivo(s) completo(s))");
    const int year = YearOf(dates.separation), month = MonthOf(dates.separation);
    const TaxTablesLoadResult load = LoadTaxTableFiles(CompetenceKey(year, month), paths.ConfFile(kIRPFTableFile),
                                                       paths.ConfFile(kINSSTableFile), in.tables, messages);
    problems.insert(problems.end(), load.problems.begin(), load.problems.end());
    for (const TaxTableProblem& problem : problems) messages.ShowMsg(problem.Text());
    in.monthRules = law.ForMonth(year, month, ConfiguredRates());
    in.children = EligibleChildrenIn(children, year, month);
    // The typed periods are those complete at the separation; the projected notice may complete
    // one more, and the running period's months are counted to its end.
    const PendingVacationResult pending =
        VacationAtPosition(in.contract.admission, dates.separation, completePeriods, dates.vacationPosition);
    in.history.vestedDays.assign(static_cast<std::size_t>(pending.completePeriods), 30);
    in.history.proportionalMonths = pending.proportionalMonths;
    in.today = in.record.date;

    const TerminationResult result = CalculateTermination(in);
    if (!result.ok) return Fail(result.error);
    Print(result, oldDepositsBalance, args.Has("--csv"));
    return kOk;
}

}  // namespace kelvora::calc
