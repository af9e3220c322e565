#include "CalcDecimo.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "CalcArguments.h"
#include "CalcLaw.h"
#include "CalcOutput.h"
#include "CalcPaths.h"
#include "app/AppPaths.h"
#include "common/Formats.h"
#include "occurrences/OccurrenceYear.h"
#include "thirteenth/ThirteenthCalculation.h"
#include "thirteenth/ThirteenthDates.h"

namespace kelvora::calc {

namespace {

// The typed thirteenth: an employee with no occurrences.
struct Typed {
    int year = 0;
    Money salary;                        // reais, the salary of the whole year
    std::optional<DateTime> admission;   // none: admitted before the year
    std::optional<DateTime> firstDate;   // the first instalment's payment; none: all paid in December
    int dependants = 0;
};

}  // namespace

int Decimo(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--ano", "--salario", "--admissao", "--parcela1", "--dependentes", "--conf"},
                    {"--csv"}, error))
        return Fail(error);
    Typed typed;
    if (!args.Has("--ano")) return Fail("falta --ano (por exemplo --ano 2025)");
    int month = 0;
    if (!ReadMonth(args.Text("--ano") + "-12", typed.year, month) || typed.year < 2000)
        return Fail("ano inválido: \"" + args.Text("--ano") + "\" (use AAAA, de 2000 em diante)");
    if (!args.Has("--salario")) return Fail("falta --salario (por exemplo --salario 2200,00)");
    if (!ReadSalary(args.Text("--salario"), typed.salary))
        return Fail("salário inválido: \"" + args.Text("--salario") + "\" (use por exemplo 2200,00 ou 2.200,00)");
    for (const auto& [option, target] : {std::pair{"--admissao", &typed.admission}, std::pair{"--parcela1", &typed.firstDate}}) {
        if (!args.Has(option)) continue;
        DateTime date = 0;
        if (!ReadDate(args.Text(option), date))
            return Fail(std::string("data inválida em ") + option + ": \"" + args.Text(option) + "\" (use AAAA-MM-DD)");
        *target = date;
    }
    if (args.Has("--dependentes") && !ReadCount(args.Text("--dependentes"), 99, typed.dependants))
        return Fail("número de dependentes inválido: \"" + args.Text("--dependentes") + "\"");
    AppPaths paths;
    if (!ToolPaths(args, argv[0], paths, error)) return Fail(error);

    const int year = typed.year;
    const DateTime admission = typed.admission.value_or(EncodeDate(year - 1, 1, 1));
    if (DateOnly(admission) > EncodeDate(year, 12, 31))
        return Fail("a admissão (" + DateText(admission) + ") é posterior ao ano de " + std::to_string(year));
    if (typed.firstDate) {
        std::string why;
        for (const std::string& refusal : FirstInstalmentDateRefusals(*typed.firstDate, year, admission))
            why += (why.empty() ? "" : "; ") + refusal;
        if (!why.empty()) return Fail(why);
    }

    StderrMessages messages;
    const CalcLaw law(paths, messages);
    ThirteenthInputs in;
    in.year = year;
    const ThirteenthMonthCount count = ThirteenthMonthsWithoutOccurrences(admission, year);
    in.months = count.months;
    in.monthsWithMaternity = count.monthsWithMaternity;
    in.firstDate = typed.firstDate;
    if (typed.firstDate) in.salaryAtFirstDate = typed.salary;
    in.secondDate = SecondInstalmentLimit(year);
    in.salaryAtDecember = typed.salary;
    in.dependants = typed.dependants;
    const LawRules rules = law.Rules(year, 12);
    const ThirteenthAmounts a = CalculateThirteenth(in, law.Tables(year, 12), rules);
    const bool csv = args.Has("--csv");
    const auto amount = [csv](const std::optional<Money>& m) {
        const Money value = m.value_or(Money());
        return csv ? FormatMoneyF(value) : FormatMoneyN(value);
    };
    const struct { const char* field; const char* label; std::string value; } rows[] = {
        {"meses", "Meses contados", std::to_string(in.months)},
        {"bruto", "Décimo terceiro bruto", amount(a.gross)},
        {"parcela1", "Primeira parcela", amount(a.firstValue)},
        {"parcela2", "Segunda parcela (antes dos descontos)", amount(a.secondValue)},
        {"inss", "INSS do empregado", amount(a.inss)},
        {"inss_empregador", "INSS do empregador", amount(a.employerINSS)},
        {"irrf", "IRRF", amount(a.irrf)},
        {"liquido", "Líquido da segunda parcela", amount(a.net)},
        {"vencimento_guia", rules.SingleGuide() ? "Vencimento do DAE do 13º (INSS)" : "Vencimento da GPS do 13º",
         DateText(rules.ThirteenthGuideDueDate(year))},
    };
    if (!csv) std::cout << "Décimo terceiro salário de " << typed.year << "\n";
    for (const auto& row : rows) {
        if (csv) std::cout << row.field << ";" << row.value << "\n";
        else std::cout << row.label << ": " << row.value << "\n";
    }
    return kOk;
}

}  // namespace kelvora::calc
