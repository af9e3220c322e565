#include "CheckCommand.h"

#include <iostream>
#include <string>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "DataFolder.h"
#include "agenda/ContextCheck.h"
#include "data/Value.h"

namespace kelvora::calc {

int CheckCommand(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--pasta", "--empregado", "--hoje", "--conf"}, {"--csv"}, error)) return Fail(error);
    if (!args.Has("--pasta")) return Fail("falta --pasta (a pasta de dados do Kelvora)");
    int employee = 0;
    if (args.Has("--empregado") && (!ReadCount(args.Text("--empregado"), 999, employee) || employee == 0))
        return Fail("número de empregado inválido: \"" + args.Text("--empregado") + "\"");
    DateTime today = 0;
    if (args.Has("--hoje") && !ReadDate(args.Text("--hoje"), today))
        return Fail("data inválida em --hoje: \"" + args.Text("--hoje") + "\" (use AAAA-MM-DD)");

    OpenedFolder opened;
    if (!OpenDataFolder(args, argv[0], opened, error, today)) return Fail(error);
    AppContext& context = *opened.context;
    if (employee != 0 && !context.DM.tblDOM.Locate("ID", {Value::Int(employee)}))
        return Fail("não há empregado número " + std::to_string(employee) + " nesta pasta");

    const std::vector<Finding> findings = ContextContractCheck(context, employee);
    if (args.Has("--csv")) {
        std::cout << "empregado;nome;tipo;situacao;o_que_fazer\n";
        for (const Finding& f : findings)
            std::cout << f.employeeId << ";" << CsvField(f.employeeName) << ";" << FindingKindKey(f.kind) << ";"
                      << CsvField(f.what) << ";" << CsvField(f.todo) << "\n";
        return kOk;
    }
    if (findings.empty()) std::cout << "Nada a acertar nos contratos conferidos.\n";
    for (const Finding& f : findings) std::cout << f.employeeName << ": " << f.what << " " << f.todo << "\n";
    return kOk;
}

}  // namespace kelvora::calc
