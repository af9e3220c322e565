#include "thirteenth/TypedThirteenth.h"

#include <random>

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "common/Clock.h"
#include "common/Formats.h"
#include "common/Legislation.h"
#include "data/SeedTables.h"
#include "thirteenth/ThirteenthDates.h"
#include "thirteenth/ThirteenthSalary.h"

namespace kelvora {

namespace {

// A folder of its own under the system's temporary folder, removed when this goes.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate = base / ("kelvora-calc-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) path_ = candidate;
        }
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool AddRows(AppContext& context, const TypedThirteenth& typed, DateTime admission)
{
    TDM& dm = context.DM;
    if (!dm.tblEMP.Insert() || !dm.tblEMP.SetText("NOME", "EMPREGADOR") || !dm.tblEMP.Post()) return false;
    if (!dm.tblDOM.Insert()) return false;
    const int employee = dm.tblDOM.AsInteger("ID");
    if (!dm.tblDOM.SetText("NOME", "EMPREGADO") || !dm.tblDOM.SetInteger("NUM_DEP", typed.dependants)
        || !dm.tblDOM.Post())
        return false;
    Cursor& contract = dm.tblCONTRATO;
    if (!contract.Insert() || !contract.SetInteger("ID_DOM", employee) || !contract.SetDate("ADMISSAO", admission)
        || !contract.SetMoney("SALARIO", typed.salary) || !contract.SetText("EXPERIENCIA", "N") || !contract.Post())
        return false;
    Selection& selection = context.selection;
    dm.tblEMP.First();
    selection.SelectEmployer();
    if (!dm.tblDOM.Locate("ID", {Value::Int(employee)})) return false;
    selection.SelectEmployee();
    selection.PositionCurrentRows();
    return selection.ContractFilled;
}

}  // namespace

TypedThirteenthResult CalculateTypedThirteenth(const std::filesystem::path& confFolder, const TypedThirteenth& typed,
                                               Messages& messages)
{
    TypedThirteenthResult result;
    const int year = typed.year;
    const DateTime admission = typed.admission.value_or(EncodeDate(year - 1, 1, 1));
    if (DateOnly(admission) > EncodeDate(year, 12, 31)) {
        result.refusals.push_back("a admissão (" + DateText(admission) + ") é posterior ao ano de " + std::to_string(year));
        return result;
    }
    if (typed.firstDate) {
        result.refusals = FirstInstalmentDateRefusals(*typed.firstDate, year, admission);
        if (!result.refusals.empty()) return result;
    }

    ScratchFolder scratch;
    if (scratch.Path().empty()) {
        result.refusals.push_back("não foi possível criar uma pasta temporária para o cálculo");
        return result;
    }
    AppPaths paths;
    paths.appDir = scratch.Path();
    paths.configurationFile = scratch.Path() / "bin" / "kelvora.ini";
    std::filesystem::create_directories(scratch.Path() / "bin");
    std::filesystem::create_directories(paths.ConfDir());
    for (const char* file : {"Tabela_INSS.dat", "Tabela_IRPF.dat", kLegislationFile}) {
        std::error_code missing;  // a missing file is reported by the loader, as in the program
        std::filesystem::copy_file(confFolder / file, paths.ConfDir() / file, missing);
    }
    if (!WriteSeedTables(paths.SeedDir()).empty()) {
        result.refusals.push_back("não foi possível preparar as tabelas do cálculo");
        return result;
    }
    const FixedClock clock(EncodeDate(year, 12, 31) + 0.5);
    AppContext context(paths, clock, messages);
    if (!context.Start() || !AddRows(context, typed, admission)) {
        result.refusals.push_back("não foi possível preparar as tabelas do cálculo");
        return result;
    }
    result.inputs = GatherThirteenthInputs(context, year, std::nullopt, typed.firstDate, EncodeDate(year, 12, 20), false);
    const LawRules rules = LoadMonthLaw(context, year, 12);
    result.amounts = CalculateThirteenth(result.inputs, context.taxTables, rules);
    result.guideDue = rules.ThirteenthGuideDueDate(year);
    result.singleGuide = rules.SingleGuide();
    return result;
}

}  // namespace kelvora
