#include "VacationCommand.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "common/Calendar.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "data/SeedTables.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationFlow.h"

namespace kelvora::calc {

namespace {

// A program folder of its own under the system's temporary folder, removed at the end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder()
    {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / ("kelvora-calc-" + std::to_string(random()));
        std::filesystem::create_directories(path / "conf");
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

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

bool AddEmployee(AppContext& context, const Typed& t)
{
    TDM& dm = context.DM;
    const bool employer = dm.tblEMP.Insert() && dm.tblEMP.SetText("NOME", "EMPREGADOR") && dm.tblEMP.Post();
    if (!employer || !dm.tblDOM.Insert()) return false;
    const int id = dm.tblDOM.AsInteger("ID");
    const bool employee = dm.tblDOM.SetText("NOME", "EMPREGADO") && dm.tblDOM.SetInteger("NUM_DEP", t.dependants)
                          && dm.tblDOM.Post();
    const bool contract = employee && dm.tblCONTRATO.Insert() && dm.tblCONTRATO.SetInteger("ID_DOM", id)
                          && dm.tblCONTRATO.SetDate("ADMISSAO", t.admission)
                          && dm.tblCONTRATO.SetMoney("SALARIO", t.salary) && dm.tblCONTRATO.SetText("EXPERIENCIA", "N")
                          && dm.tblCONTRATO.Post();
    if (!contract) return false;
    dm.tblEMP.First();
    context.selection.SelectEmployer();
    dm.tblDOM.Locate("ID", {Value::Int(id)});
    context.selection.SelectEmployee();
    context.selection.PositionCurrentRows();
    return true;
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
        {"data_recibo", "Data do recibo (pagamento)", DateText(r.start - 2)},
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

    ScratchFolder scratch;
    AppPaths paths;
    paths.appDir = scratch.path;
    paths.configurationFile = scratch.path / "kelvora.ini";
    std::error_code copyError;
    for (const auto& entry : std::filesystem::directory_iterator(conf, copyError)) {
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), paths.ConfDir() / entry.path().filename(), copyError);
    }
    if (!WriteSeedTables(paths.SeedDir()).empty()) return Fail("não foi possível preparar a pasta temporária");
    StderrMessages messages;
    // "Today" the day after the start: the periods up to the vacation exist.
    const FixedClock clock(typed.start + 1);
    AppContext context(paths, clock, messages);
    if (!context.Start() || !AddEmployee(context, typed)) return Fail("não foi possível preparar a pasta temporária");

    // The vacation belongs to the last acquisition period completed before it begins (or the first).
    const AcquisitionPeriodList periods = AcquisitionPeriods(context);
    if (periods.entries.empty()) return Fail("não há período aquisitivo antes do início das férias");
    const AcquisitionPeriod* period = &periods.entries.front();
    for (const AcquisitionPeriod& candidate : periods.entries) {
        if (candidate.end < typed.start) period = &candidate;
    }
    VacationRecord record;
    record.period = period->number;
    record.start = typed.start;
    record.abono = typed.abono;
    record.advance13 = typed.advance13;
    const VacationAmounts amounts = CalculateVacation(context, record, period->concessionEnd);
    Print(record, amounts, args.Has("--csv"));
    return kOk;
}

}  // namespace kelvora::calc
