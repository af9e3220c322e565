// kelvora-calc: the figures of a month from the command line, by the calculations the pay window
// uses, so that a user or an accountant can check a month without the windows.
//   kelvora-calc folha --mes 2026-03 --salario 3000,00 [--dependentes 1] [--filhos 2] [--csv]
//                      [--horas-extras H] [--horas-extras-100 H] [--horas-noturnas H] [--horas-viagem H]
//                      [--divisor N] [--faltas d1,d2,...]
//   kelvora-calc folha --pasta DADOS --empregado N --mes 2026-03 [--csv]
//   kelvora-calc ferias --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 [--abono] ...
//   kelvora-calc agenda --pasta DADOS [--de AAAA-MM-DD] [--ate AAAA-MM-DD] [--ics ARQUIVO] [--csv]
//   kelvora-calc conferir --pasta DADOS [--empregado N] [--csv]
//   kelvora-calc decimo --ano 2025 --salario 2200,00 [--admissao 2025-03-18] [--parcela1 2025-11-28]
//                       [--dependentes N] [--csv]
// Exit status: 0 with the figures, 2 for bad input (the reason on standard error).

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CalcArguments.h"
#include "CalcDecimo.h"
#include "CalcOutput.h"
#include "CalcPaths.h"
#include "InformeCommand.h"
#include "VacationCommand.h"
#include "AgendaCommand.h"
#include "CheckCommand.h"
#include "DataFolder.h"
#include "CalcRescisao.h"
#include "WorkTimeOptions.h"
#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "app/ConfigurationFile.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/TaxTablesLoader.h"
#include "payroll/FamilyChildren.h"
#include "payroll/PaySheetBuild.h"
#include "payroll/PaySheetStore.h"
#include "payroll/PayStatements.h"
#include "payroll/PayTaxes.h"
#include "worktime/RestDayLoss.h"

namespace {

using namespace kelvora;
using namespace kelvora::calc;

int Usage()
{
    std::cerr << "Uso:\n"
                 "  kelvora-calc folha --mes AAAA-MM --salario VALOR [--dependentes N] [--filhos N] [--csv]\n"
                 "               [--horas-extras H] [--horas-extras-100 H] [--horas-noturnas H] [--horas-viagem H]\n"
                 "               [--divisor N] [--faltas DIA,DIA,...]\n"
                 "               (horas noturnas: horas de relógio entre 22h e 5h; faltas: dias sem justificativa)\n"
                 "  kelvora-calc folha --pasta DADOS --empregado N --mes AAAA-MM [--csv]\n"
                 "  kelvora-calc ferias --admissao AAAA-MM-DD --inicio AAAA-MM-DD --salario VALOR [--abono]\n"
                 "               [--adiantamento13] [--dias N [--periodo 1|2]] [--horas-semana H]\n"
                 "               [--dependentes N] [--csv]\n"
                 "  kelvora-calc decimo --ano AAAA --salario VALOR [--admissao AAAA-MM-DD]\n"
                 "                      [--parcela1 AAAA-MM-DD] [--dependentes N] [--csv]\n"
                 "  kelvora-calc rescisao --admissao AAAA-MM-DD --data AAAA-MM-DD --codigo NN --salario VALOR\n"
                 "                        [--periodos-vencidos N] [--dependentes N] [--parto AAAA-MM-DD]\n"
                 "                        [--experiencia 45+45] [--sem-opcao-fgts] [--saldo-fgts-2015 VALOR] [--filhos N] [--csv]\n"
                 "  kelvora-calc agenda --pasta DADOS [--de AAAA-MM-DD] [--ate AAAA-MM-DD] [--ics ARQUIVO]\n"
                 "                      [--hoje AAAA-MM-DD] [--csv]\n"
                 "  kelvora-calc conferir --pasta DADOS [--empregado N] [--hoje AAAA-MM-DD] [--csv]\n"
                 "  kelvora-calc informe --pasta DADOS --empregado N --ano AAAA [--csv]\n"
                 "Opções comuns: --conf PASTA (tabelas e legislação; padrão: as tabelas atualizadas na sua pasta\n"
                 "               de dados, $XDG_DATA_HOME/kelvora/conf, e as da instalação no que faltar)\n";
    return kBadInput;
}

// The figures of one month, as printed.
struct MonthFigures {
    int year = 0, month = 0;
    Money salary;
    PayLines lines;
    PayTaxes taxes;
    WorkTimePay work;  // zero without working-time options
};

Money Net(const PayLines& lines)
{
    Money net;
    for (int n = 1; n <= kPayLineCount; ++n) net += IsCreditLine(n) ? lines[n].value : -lines[n].value;
    return net;
}

Money Net(const MonthFigures& f)
{
    return Net(f.lines) + f.taxes.familyAllowance.total + f.taxes.workTimeCredits - f.taxes.workTimeDebits;
}

void Print(const MonthFigures& f, bool csv)
{
    const PayTaxes& t = f.taxes;
    const bool dae = t.rules.SingleGuide();
    const std::string due = DateText(t.rules.GuideDueDate(f.year, f.month));
    struct Row { const char* field; const char* label; std::string value; };
    const auto amount = [csv](Money m) { return csv ? FormatMoneyF(m) : FormatMoneyN(m); };
    const std::vector<Row> rows = {
        {"salario", "Salário", amount(f.salary)},
        {"horas_extras_50", "Horas extras (50%)", amount(f.work.overtime50)},
        {"horas_extras_100", "Horas em domingos e feriados (100%)", amount(f.work.overtime100)},
        {"adicional_noturno", "Adicional noturno", amount(f.work.nightPremium)},
        {"adicional_viagem", "Adicional de viagem", amount(f.work.travelPremium)},
        {"dsr_variaveis", "DSR sobre horas extras e adicionais", amount(f.work.dsrReflection)},
        {"faltas", "Faltas", amount(f.lines[kLineDFLT].value)},
        {"dsr_perdido", "DSR perdido por faltas", amount(f.work.dsrLost)},
        {"inss_empregado", "INSS do empregado", amount(t.employeeINSS)},
        {"inss_empregador", "INSS do empregador", amount(t.employerINSS + t.vacationEmployerINSS)},
        {"gilrat", "GILRAT (seguro contra acidentes)", amount(t.gilrat + t.vacationGilrat)},
        {"fgts", "FGTS", amount(t.fgtsDeposit)},
        {"fgts_indenizacao", "Indenização compensatória do FGTS", amount(t.fgtsIndemnity)},
        {"irrf_base", "Base do IRRF", amount(t.irpfBase)},
        {"irrf", "IRRF", amount(t.irpf)},
        {"salario_familia", "Salário-família", amount(t.familyAllowance.total)},
        {"liquido", "Líquido", amount(Net(f))},
        {"guia", "Guia", dae ? "DAE" : "GPS"},
        {"vencimento_guia", "Vencimento da guia", due},
        {"total_guia", dae ? "Total do DAE (menos o salário-família)" : "Total da GPS",
         amount(dae ? DaeTotal(t) : t.totalINSS)},
    };
    if (!csv) std::cout << "Competência " << MonthYearText(f.month, f.year) << "\n";
    for (const Row& row : rows) {
        if (csv) std::cout << row.field << ";" << row.value << "\n";
        else std::cout << row.label << ": " << row.value << "\n";
    }
}

// A full month of an employee with no occurrences, from typed inputs.
int TypedMonth(const calc::CalcArguments& args, const char* argv0, MonthFigures& f)
{
    if (!args.Has("--salario")) return Fail("falta --salario (por exemplo --salario 3000,00)");
    if (!calc::ReadSalary(args.Text("--salario"), f.salary))
        return Fail("salário inválido: \"" + args.Text("--salario") + "\" (use por exemplo 3000,00 ou 3.000,00)");
    int dependants = 0;
    if (args.Has("--dependentes") && !calc::ReadCount(args.Text("--dependentes"), 99, dependants))
        return Fail("número de dependentes inválido: \"" + args.Text("--dependentes") + "\"");
    int children = 0;
    if (args.Has("--filhos") && !calc::ReadCount(args.Text("--filhos"), 20, children))
        return Fail("número de filhos inválido: \"" + args.Text("--filhos") + "\" (filhos menores de 14 anos "
                    "com a certidão entregue, de 0 a 20)");

    std::string error;
    calc::TypedWorkTime work;
    if (!calc::ReadWorkTime(args, f.year, f.month, work, error)) return Fail(error);

    AppPaths paths;
    if (!calc::ToolPaths(args, argv0, paths, error)) return Fail(error);
    StderrMessages messages;
    TaxTables tables;
    const TaxTablesLoadResult load = LoadTaxTableFiles(CompetenceKey(f.year, f.month), paths.ConfFile(kIRPFTableFile),
                                                       paths.ConfFile(kINSSTableFile), tables, messages);
    std::vector<TaxTableProblem> problems = load.problems;
    const Legislation law = Legislation::LoadFile(paths.ConfFile(kLegislationFile), problems);
    for (const TaxTableProblem& problem : problems) messages.ShowMsg(problem.Text());
    const LawRules rules = law.ForMonth(f.year, f.month, ConfiguredRates());
    if (calc::HasHoursOptions(args) && !rules.workTimeRecord)
        return Fail("horas extras, noturnas e de viagem do empregado doméstico entram na folha a partir de 06/2015 "
                    "(LC 150): tire as opções de horas para " + PadNumber(f.month, 2) + "/" + std::to_string(f.year));

    PayMonth month;
    month.year = f.year;
    month.month = f.month;
    month.key = CompetenceKey(f.year, f.month);
    month.daysInMonth = DaysInMonth(f.year, f.month);
    month.salary = f.salary;
    month.paidDays = month.daysInMonth;
    month.counts.absenceDays = static_cast<int>(work.absences.size());
    f.lines = BuildSheetLines(month);

    PayTaxInputs in;
    in.year = f.year;
    in.month = f.month;
    in.salary = f.salary;
    in.daysInMonth = month.daysInMonth;
    in.dependants = dependants;
    in.children = EligibleChildrenIn(children, f.year, f.month);
    if (calc::HasWorkTimeOptions(args)) {
        WorkPayInput pay;
        pay.salary = f.salary;
        pay.divisorMinutes = work.divisorMinutes;
        pay.hours = work.hours;
        pay.days = RestDaysOfMonth(f.year, f.month);
        pay.restDaysLost = RestDaysLost(work.absences);
        f.work = ComputeWorkTimePay(pay);
        in.workTime = f.work;
    }
    f.taxes = ComputePayTaxes(in, f.lines, tables, rules);
    SetTaxLines(f.lines, f.taxes, true);
    return kOk;
}

// The month of an employee of a data folder: the stored sheet when there is one, else a fresh
// build, computed as the pay window computes it. Nothing is written.
int StoredMonth(const calc::CalcArguments& args, const char* argv0, MonthFigures& f)
{
    if (calc::HasWorkTimeOptions(args))
        return Fail("as horas, o divisor e as faltas valem só com --salario: com --pasta a folha é a que o programa "
                    "guardou (tire essas opções ou use --salario)");
    if (!args.Has("--empregado")) return Fail("falta --empregado (o número do empregado na pasta)");
    int employee = 0;
    if (!calc::ReadCount(args.Text("--empregado"), 999, employee) || employee == 0)
        return Fail("número de empregado inválido: \"" + args.Text("--empregado") + "\"");
    OpenedFolder opened;
    std::string error;
    if (!OpenDataFolder(args, argv0, opened, error)) return Fail(error);
    AppContext& context = *opened.context;

    if (!context.DM.tblDOM.Locate("ID", {Value::Int(employee)}))
        return Fail("não há empregado número " + std::to_string(employee) + " nesta pasta");
    context.selection.CurrentEmployee = employee;
    context.selection.RefreshContractState();
    context.selection.SelectEmployee();
    context.selection.PositionCurrentRows();
    if (!context.selection.ContractFilled) return Fail("o empregado " + std::to_string(employee) + " não tem contrato");

    const PayMonth month = PrepareMonth(context, f.year, f.month);
    const StoredPaySheet sheet = LoadPaySheet(context, month.key);
    f.salary = month.salary;
    f.lines = sheet.stored ? sheet.lines : BuildSheetLines(month);
    f.taxes = CalculateTaxes(context, month, f.lines, sheet.deductINSS, sheet.stored);
    return kOk;
}

int Folha(int argc, char** argv)
{
    calc::CalcArguments args;
    std::string error;
    std::vector<std::string> valued = {"--mes", "--salario", "--dependentes", "--filhos", "--pasta", "--empregado", "--conf"};
    valued.insert(valued.end(), calc::kWorkTimeOptions.begin(), calc::kWorkTimeOptions.end());
    if (!args.Parse(argc, argv, 2, valued, {"--csv"}, error))
        return Fail(error);
    MonthFigures f;
    if (!args.Has("--mes")) return Fail("falta --mes (por exemplo --mes 2026-03)");
    if (!calc::ReadMonth(args.Text("--mes"), f.year, f.month))
        return Fail("mês inválido: \"" + args.Text("--mes") + "\" (use AAAA-MM, por exemplo 2026-03)");
    const int status = args.Has("--pasta") ? StoredMonth(args, argv[0], f) : TypedMonth(args, argv[0], f);
    if (status != kOk) return status;
    Print(f, args.Has("--csv"));
    return kOk;
}


}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 2) return Usage();
        const std::string command = argv[1];
        if (command == "folha") return Folha(argc, argv);
        if (command == "ferias") return calc::VacationCommand(argc, argv);
        if (command == "decimo") return calc::Decimo(argc, argv);
        if (command == "rescisao") return calc::Rescisao(argc, argv);
        if (command == "agenda") return calc::AgendaCommand(argc, argv);
        if (command == "conferir") return calc::CheckCommand(argc, argv);
        if (command == "informe") return calc::InformeCommand(argc, argv);
        if (command == "--help" || command == "-h" || command == "ajuda") {
            Usage();
            return kOk;
        }
        std::cerr << "kelvora-calc: comando desconhecido: " << command << "\n";
        return Usage();
    } catch (const std::exception& failure) {
        return Fail(std::string("valores fora do alcance do cálculo (") + failure.what() + ")");
    }
}
