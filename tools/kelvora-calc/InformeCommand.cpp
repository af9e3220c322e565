#include "InformeCommand.h"

#include <filesystem>
#include <iostream>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "CalcPaths.h"
#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "common/Clock.h"
#include "termination/TerminationIncome.h"

namespace kelvora::calc {

int InformeCommand(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--pasta", "--empregado", "--ano", "--conf"}, {"--csv"}, error)) return Fail(error);
    if (!args.Has("--pasta")) return Fail("falta --pasta (a pasta de dados do Kelvora)");
    if (!args.Has("--empregado")) return Fail("falta --empregado (o número do empregado na pasta)");
    if (!args.Has("--ano")) return Fail("falta --ano (por exemplo --ano 2025)");
    int employee = 0;
    if (!ReadCount(args.Text("--empregado"), 999, employee) || employee == 0)
        return Fail("número de empregado inválido: \"" + args.Text("--empregado") + "\"");
    int year = 0, month = 0;
    if (!ReadMonth(args.Text("--ano") + "-01", year, month) || year < 2000)
        return Fail("ano inválido: \"" + args.Text("--ano") + "\" (use AAAA, de 2000 em diante)");
    const std::filesystem::path folder = args.Text("--pasta");
    if (!std::filesystem::is_regular_file(folder / "Empregado.xml"))
        return Fail("pasta de dados não encontrada ou sem as tabelas do Kelvora: " + folder.string());

    AppPaths paths;
    if (!ToolPaths(args, argv[0], paths, error)) return Fail(error);
    paths.dataDirOverride = folder;
    StderrMessages messages;
    const SystemClock clock;
    AppContext context(paths, clock, messages);
    if (!context.Start()) return Fail("não foi possível abrir as tabelas da pasta " + folder.string());
    if (!context.DM.tblDOM.Locate("ID", {Value::Int(employee)}))
        return Fail("não há empregado número " + std::to_string(employee) + " nesta pasta");
    context.selection.CurrentEmployee = employee;
    context.selection.RefreshContractState();
    context.selection.SelectEmployee();
    context.selection.PositionCurrentRows();

    const IncomeStatement statement = CurrentEmployeeIncomeStatement(context, year);
    if (const std::string warning = MissingSheetsWarning(statement); !warning.empty()) messages.ShowMsg(warning);
    const bool csv = args.Has("--csv");
    if (!csv)
        std::cout << "Comprovante de rendimentos de " << context.DM.tblDOM.AsText("NOME") << ", ano-calendário "
                  << year << "\n";
    for (const auto& [field, value] : IncomeStatementFields(statement)) {
        std::cout << field << (csv ? ";" : ": ") << value << "\n";
    }
    return kOk;
}

}  // namespace kelvora::calc
