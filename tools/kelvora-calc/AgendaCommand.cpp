#include "AgendaCommand.h"

#include <ctime>
#include <iostream>
#include <string>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "DataFolder.h"
#include "agenda/CalendarExport.h"
#include "agenda/ContextAgenda.h"
#include "common/Formats.h"

namespace kelvora::calc {

namespace {

void PrintCsv(const std::vector<Obligation>& list)
{
    std::cout << "vencimento;empregado;nome;obrigacao;descricao;situacao;custo;acao;id\n";
    for (const Obligation& o : list) {
        std::cout << DateText(o.due) << ";" << o.employeeId << ";" << CsvField(o.employeeName) << ";"
                  << ObligationKindKey(o.kind) << ";" << CsvField(o.title) << ";" << (o.overdue ? "vencido" : "a vencer")
                  << ";" << CsvField(o.cost) << ";" << CsvField(o.action) << ";" << o.uid << "\n";
    }
}

void PrintText(const std::vector<Obligation>& list)
{
    if (list.empty()) std::cout << "Nada vence no período.\n";
    for (const Obligation& o : list) {
        std::cout << DateText(o.due) << (o.overdue ? "  VENCIDO  " : "  ") << o.employeeName << ": " << o.title << ". "
                  << o.action;
        if (!o.cost.empty()) std::cout << " " << o.cost << ".";
        std::cout << "\n";
    }
}

bool ReadDateOption(const CalcArguments& args, const char* option, DateTime& date, std::string& error)
{
    if (!args.Has(option)) return true;
    if (ReadDate(args.Text(option), date)) return true;
    error = std::string("data inválida em ") + option + ": \"" + args.Text(option) + "\" (use AAAA-MM-DD)";
    return false;
}

}  // namespace

int AgendaCommand(int argc, char** argv)
{
    CalcArguments args;
    std::string error;
    if (!args.Parse(argc, argv, 2, {"--pasta", "--de", "--ate", "--ics", "--hoje", "--conf"}, {"--csv"}, error))
        return Fail(error);
    if (!args.Has("--pasta")) return Fail("falta --pasta (a pasta de dados do Kelvora)");
    DateTime today = 0, from = 0, to = 0;
    if (!ReadDateOption(args, "--hoje", today, error) || !ReadDateOption(args, "--de", from, error)
        || !ReadDateOption(args, "--ate", to, error))
        return Fail(error);

    OpenedFolder opened;
    if (!OpenDataFolder(args, argv[0], opened, error, today)) return Fail(error);
    AppContext& context = *opened.context;
    if (from == 0) from = context.clock.Today();
    if (to == 0) to = from + (args.Has("--ics") ? kAgendaExportDays : kAgendaDefaultDays);
    if (to < from) return Fail("--ate (" + DateText(to) + ") é anterior a --de (" + DateText(from) + ")");

    const std::vector<Obligation> list = ContextAgenda(context, from, to);
    if (args.Has("--ics")) {
        const std::string file = args.Text("--ics");
        if (const auto failure = WriteAgendaCalendar(file, AgendaToICalendar(list, std::time(nullptr))))
            return Fail("não foi possível gravar " + file + ": " + *failure);
        if (!args.Has("--csv")) {
            std::cout << list.size() << " obrigações de " << DateText(from) << " a " << DateText(to)
                      << " exportadas para " << file << "\n";
            return kOk;
        }
    }
    if (args.Has("--csv")) PrintCsv(list);
    else PrintText(list);
    return kOk;
}

}  // namespace kelvora::calc
