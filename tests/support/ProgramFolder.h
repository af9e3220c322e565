#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "data/SeedTables.h"
#include "support/TempFolder.h"

namespace kelvora::test {

// A program folder in a temporary folder (bin/, empty seed tables, the installed rules file) and a context started over
// it as the program starts its own, with rows added through the data module's cursors. Header
// only, so the core tests and the window tests share it without a build change.
class ProgramFolder {
public:
    ProgramFolder(const Clock& clock, Messages& messages)
    {
        paths.appDir = folder.Path();
        paths.configurationFile = folder.Path() / "bin" / "kelvora.ini";
        paths.documentsDir = folder.Path() / "Documentos";  // the user's documents folder
        std::filesystem::create_directories(folder.Path() / "bin");
        std::filesystem::create_directories(paths.documentsDir);
        ok = WriteSeedTables(paths.SeedDir()).empty();
        // The law of each month, as installed beside the tax tables.
        std::filesystem::create_directories(paths.ConfDir());
        std::filesystem::copy_file(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/conf/Legislacao.dat",
                                   paths.ConfDir() / "Legislacao.dat");
        context = std::make_unique<AppContext>(paths, clock, messages);
        ok = ok && context->Start();
    }

    // Returns the new row's ID (0 when a step failed).
    int AddEmployer(const std::string& nome, const std::string& sexo = "Feminino")
    {
        Cursor& emp = context->DM.tblEMP;
        if (!emp.Insert()) return 0;
        const int id = emp.AsInteger("ID");
        const bool done = emp.SetText("NOME", nome) && emp.SetText("SEXO", sexo) && emp.Post()
                          && context->DM.SaveTable(emp);
        return done ? id : 0;
    }

    int AddEmployee(const std::string& nome, const std::string& sexo = "Feminino")
    {
        Cursor& dom = context->DM.tblDOM;
        if (!dom.Insert()) return 0;
        const int id = dom.AsInteger("ID");
        const bool done = dom.SetText("NOME", nome) && dom.SetText("SEXO", sexo) && dom.Post()
                          && context->DM.SaveTable(dom);
        return done ? id : 0;
    }

    // A contract; `prazo` non-empty makes it an experience contract ("90 dias (45 + 45)").
    bool AddContract(int idDom, DateTime admission, Money salary, const std::string& prazo = {})
    {
        Cursor& contract = context->DM.tblCONTRATO;
        return contract.Insert() && contract.SetInteger("ID_DOM", idDom)
               && contract.SetDate("ADMISSAO", admission) && contract.SetMoney("SALARIO", salary)
               && contract.SetText("EXPERIENCIA", prazo.empty() ? "N" : "S")
               && contract.SetText("PRAZO", prazo) && contract.Post()
               && context->DM.SaveTable(contract);
    }

    // An occurrence with a value (an advance, a salary change...), saved.
    bool AddValueOccurrence(int idDom, DateTime date, int type, Money value)
    {
        Cursor& occurrences = context->DM.tblOCORRENCIAS;
        return occurrences.Insert() && occurrences.SetInteger("ID_DOM", idDom)
               && occurrences.SetDate("DATA", date) && occurrences.SetInteger("TIPO", type)
               && occurrences.SetMoney("VALOR", value) && occurrences.Post()
               && context->DM.SaveTable(occurrences);
    }

    bool AddTermination(int idDom, DateTime date, const std::string& codMotivo)
    {
        Cursor& termination = context->DM.tblRESCISAO;
        return termination.Insert() && termination.SetInteger("ID_DOM", idDom)
               && termination.SetDate("DATA", date) && termination.SetText("CODMOTIVO", codMotivo)
               && termination.Post() && context->DM.SaveTable(termination);
    }

    // Selects the first employer and the employee `idDom` as the main window does; false when
    // there is no such employee.
    bool SelectEmployee(int idDom)
    {
        Selection& selection = context->selection;
        context->DM.tblEMP.First();
        selection.SelectEmployer();
        if (!context->DM.tblDOM.Locate("ID", {Value::Int(idDom)})) return false;
        selection.SelectEmployee();
        selection.PositionCurrentRows();
        return true;
    }

    TempFolder folder;
    AppPaths paths;
    bool ok = false;  // the seed tables were written and the context started
    std::unique_ptr<AppContext> context;
};

}  // namespace kelvora::test
