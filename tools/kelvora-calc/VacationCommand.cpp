#include "VacationCommand.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "CalcArguments.h"
#include "CalcLaw.h"
#include "CalcOutput.h"
#include "CalcPaths.h"
#include "app/AppPaths.h"
#include "common/Calendar.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceYear.h"
#include "registration/WeeklyHours.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationDaysDue.h"
#include "vacations/VacationSources.h"
#include "vacations/VacationSplit.h"

namespace kelvora::calc {

namespace {

struct Typed {
    DateTime admission = 0, start = 0;
    Money salary;
    int dependants = 0;
    bool abono = false, advance13 = false;
    int restDays = 0;  // --dias: this period's days of rest; 0: every day due less the abono's
    int part = 1;      // --periodo: 1 or 2, the period of a split vacation
    double weeklyHours = 0;  // --horas-semana: the contract's hours a week; 0: full time
};

int Read(const CalcArguments& args, Typed& t)
{
    for (const char* needed : {"--admissao", "--inicio", "--salario"}) {
        if (!args.Has(needed)) return Fail(std::string("falta ") + needed + " (veja kelvora-calc ajuda)");
    }
    if (!ReadDate(args.Text("--admissao"), t.admission))
        return Fail("data de admissão inválida: \"" + args.Text("--admissao") + "\" (use AAAA-MM-DD)");
    if (!ReadDate(args.Text("--inicio"), t.start))
        return Fail("data de início das férias inválida: \"" + args.Text("--inicio") + "\" (use AAAA-MM-DD)");
    if (!ReadSalary(args.Text("--salario"), t.salary))
        return Fail("salário inválido: \"" + args.Text("--salario") + "\" (use por exemplo 2200,00)");
    if (args.Has("--dependentes") && !ReadCount(args.Text("--dependentes"), 99, t.dependants))
        return Fail("número de dependentes inválido: \"" + args.Text("--dependentes") + "\"");
    if (args.Has("--dias") && (!ReadCount(args.Text("--dias"), 30, t.restDays) || t.restDays < 1))
        return Fail("número de dias de descanso inválido: \"" + args.Text("--dias") + "\" (de 1 a 30)");
    if (args.Has("--periodo") && (!ReadCount(args.Text("--periodo"), 2, t.part) || t.part < 1))
        return Fail("período inválido: \"" + args.Text("--periodo") + "\" (1 ou 2: as férias se dividem em até dois períodos)");
    if (t.part == 2 && t.restDays == 0) return Fail("com --periodo 2 informe também --dias");
    if (args.Has("--horas-semana")) {
        const WeeklyHoursReading hours = ReadWeeklyHours(args.Text("--horas-semana"));
        if (hours.refusal) return Fail(*hours.refusal);
        t.weeklyHours = hours.hours.value_or(0);
    }
    t.abono = args.Has("--abono");
    t.advance13 = args.Has("--adiantamento13");
    if (t.start <= t.admission) return Fail("o início das férias deve ser posterior à admissão");
    // The refusals of the vacation window's save that concern typed dates.
    if (!IsBusinessDay(t.start)) return Fail("A data inicial das férias não corresponde a um dia útil");
    if (t.advance13 && (MonthOf(t.start) < 2 || MonthOf(t.start) > 11))
        return Fail("Primeira parcela do décimo terceiro só pode ser solicitada a entre fevereiro e novembro");
    return kOk;
}

void Print(const VacationRecord& r, const VacationAmounts& a, bool csv)
{
    const auto amount = [csv](Money m) { return csv ? FormatMoneyF(m) : FormatMoneyN(m); };
    struct Row { const char* field; const char* label; std::string value; };
    const Row rows[] = {
        {"dias", "Dias de descanso", std::to_string(r.dias)},
        {"ferias", "Férias (dias de descanso, dobras incluídas)", amount(r.ferias)},
        {"dobro", "Valor simples dos dias em dobro", amount(r.dobro)},
        {"um_terco", "1/3 de férias", amount(r.umTerco)},
        {"abono", "Abono pecuniário (com 1/3)", amount(r.abonoValue)},
        {"adiant13", "Adiantamento do 13º salário", amount(r.adiant13)},
        {"inss", "INSS", amount(r.inss)},
        {"irrf_base", "Base do IRRF", amount(a.incomeTax.base)},
        {"irrf", "IRRF", amount(r.irpf)},
        {"liquido", "Líquido", amount(r.liquido)},
        {"data_recibo", "Data do recibo (pagamento)", DateText(VacationPaymentDate(r.start))},
    };
    if (!csv) std::cout << "Férias de " << DateText(r.start) << " a " << DateText(r.LastDay()) << "\n";
    for (const Row& row : rows) {
        if (csv) std::cout << row.field << ";" << row.value << "\n";
        else std::cout << row.label << ": " << row.value << "\n";
    }
}

}  // namespace

int VacationCommand(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2,
                    {"--admissao", "--inicio", "--salario", "--dependentes", "--dias", "--periodo", "--horas-semana",
                     "--conf"},
                    {"--abono", "--adiantamento13", "--csv"}, error))
        return Fail(error);
    Typed typed;
    if (const int status = Read(args, typed); status != kOk) return status;

    AppPaths paths;
    if (!ToolPaths(args, argv[0], paths, error)) return Fail(error);

    // The vacation belongs to the last acquisition period completed before it begins; none is
    // complete before the first year of service.
    const AcquisitionPeriodList periods = BuildAcquisitionPeriods(typed.admission, typed.start, {});
    if (periods.entries.empty() || periods.entries.front().end >= typed.start) {
        return Fail("as férias só podem começar depois de completado o primeiro período aquisitivo ("
                    + DateText(typed.admission) + " a " + DateText(IncMonth(typed.admission, 12) - 1) + ")");
    }
    const AcquisitionPeriod* period = &periods.entries.front();
    for (const AcquisitionPeriod& candidate : periods.entries) {
        if (candidate.end < typed.start) period = &candidate;
    }

    // A split: the first period took the days this one leaves (the abono sold with this one).
    const int due = PeriodDaysDue(typed.weeklyHours, period->end);
    const int sold = typed.abono ? due / 3 : 0;
    const int rest = typed.restDays > 0 ? typed.restDays : due - sold;
    std::vector<VacationPart> others;
    if (typed.part == 2) others.push_back(VacationPart{0, typed.start - 1, due - rest - sold, 0});
    if (const auto refusal = VacationPartRefusal(others, due, typed.start, rest, sold)) return Fail(*refusal);

    StderrMessages messages;
    const CalcLaw law(paths, messages);
    VacationSources sources;
    sources.salaryAt = [&typed](DateTime) { return typed.salary; };
    sources.tablesOf = [&law](int year, int month) { return law.Tables(year, month); };
    sources.rulesOf = [&law](int year, int month) { return law.Rules(year, month); };
    sources.thirteenthMonths = [&typed](int year) {
        return ThirteenthMonthsWithoutOccurrences(typed.admission, year).months;
    };
    sources.dependants = typed.dependants;
    sources.dueDays = due;

    VacationRecord record;
    record.period = period->number;
    record.start = typed.start;
    record.abono = typed.abono;
    record.advance13 = typed.advance13;
    record.dias = rest;
    const VacationAmounts amounts = CalculateVacationAmounts(VacationInputsFrom(record, period->concessionEnd, sources));
    record.salario = typed.salary;
    record.Take(amounts);
    Print(record, amounts, args.Has("--csv"));
    return kOk;
}

}  // namespace kelvora::calc
