#include "VacationCommand.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "CalcArguments.h"
#include "CalcLaw.h"
#include "CalcOutput.h"
#include "app/AppPaths.h"
#include "common/Calendar.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceYear.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationSources.h"

namespace kelvora::calc {

namespace {

struct Typed {
    DateTime admission = 0, start = 0;
    Money salary;
    int dependants = 0;
    bool abono = false, advance13 = false;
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
    if (!args.Parse(argc, argv, 2, {"--admissao", "--inicio", "--salario", "--dependentes", "--conf"},
                    {"--abono", "--adiantamento13", "--csv"}, error))
        return Fail(error);
    Typed typed;
    if (const int status = Read(args, typed); status != kOk) return status;

    const std::filesystem::path conf =
        args.Has("--conf") ? std::filesystem::path(args.Text("--conf")) : AppPaths::ForExecutable(argv[0]).ConfDir();
    if (!std::filesystem::is_directory(conf)) return Fail("pasta de tabelas não encontrada: " + conf.string());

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

    StderrMessages messages;
    const CalcLaw law(conf, messages);
    VacationSources sources;
    sources.salaryAt = [&typed](DateTime) { return typed.salary; };
    sources.tablesOf = [&law](int year, int month) { return law.Tables(year, month); };
    sources.rulesOf = [&law](int year, int month) { return law.Rules(year, month); };
    sources.thirteenthMonths = [&typed](int year) {
        return ThirteenthMonthsWithoutOccurrences(typed.admission, year).months;
    };
    sources.dependants = typed.dependants;

    VacationRecord record;
    record.period = period->number;
    record.start = typed.start;
    record.abono = typed.abono;
    record.advance13 = typed.advance13;
    const VacationAmounts amounts = CalculateVacationAmounts(VacationInputsFrom(record, period->concessionEnd, sources));
    record.salario = typed.salary;
    record.Take(amounts);
    Print(record, amounts, args.Has("--csv"));
    return kOk;
}

}  // namespace kelvora::calc
