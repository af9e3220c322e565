#include "app/AppContext.h"

#include "app/DataFolderCheck.h"
#include "app/UserFolders.h"
#include "backup/RestoreLeftovers.h"
#include "common/Formats.h"

namespace kelvora {

AppContext::AppContext(AppPaths paths, const Clock& clock, Messages& messages)
    : clock(clock),
      messages(messages),
      DM(paths.DataDir(), paths.SeedDir(), this->messages, clock),
      selection(DM, clock, this->messages, paths.configurationFile),
      documents(paths.appDir, paths.UserDir(), [this] { return ReadCommonDocumentData(DM, selection, this->clock); }),
      paths_(std::move(paths))
{
    const DateTime today = clock.Today();
    guideCompetence = MonthYearText(MonthOf(today), YearOf(today));
}

bool AppContext::Start()
{
    OfferOlderTables(paths_, messages);
    PrepareUserFolders(paths_, messages);
    CheckDataFolder(paths_, messages);
    DM.ReadLargeTablesOnDemand(true);  // read once the main window is shown
    const bool opened = DM.OpenAll();
    if (opened) RemoveRestoreLeftovers(DM.DataFolder(), paths_.BackupDir());  // the lock is held now
    return opened;
}

namespace {

std::optional<DateTime> DateOf(const Cursor& cursor, std::string_view field)
{
    if (cursor.IsEmpty() || cursor.IsNull(field)) return std::nullopt;
    return cursor.AsDate(field);
}

}  // namespace

CommonDocumentData ReadCommonDocumentData(const TDM& dm, const Selection& selection, const Clock& clock)
{
    CommonDocumentData data;
    const Cursor& e = dm.tblEMP;
    data.employer = {e.AsText("NOME"), e.AsText("NAC"), e.AsText("ESTCIVIL"), e.AsText("ORGAO_RG"),
                     e.AsText("UF_RG"), e.AsText("RG"), e.AsText("CPF"), e.AsText("CEI"),
                     e.AsText("ENDERECO"), e.AsText("BAIRRO"), e.AsText("CIDADE"),
                     e.AsText("TELEFONE"), e.AsText("CEP"), e.AsText("UF"), e.AsText("SEXO")};
    const Cursor& d = dm.tblDOM;
    data.employee = {d.AsText("NOME"), d.AsText("NAC"), d.AsText("ESTCIVIL"), d.AsText("CTPS"),
                     d.AsText("CTPS_SERIE"), d.AsText("CTPS_UF"), d.AsText("CPF"), d.AsText("NIT"),
                     d.AsText("PIS_PASEP"), d.AsText("ENDERECO"), d.AsText("BAIRRO"),
                     d.AsText("CIDADE"), d.AsText("UF"), d.AsText("CEP"), d.AsText("NOME_MAE"),
                     DateOf(d, "DATANASC"), d.AsText("SEXO")};
    const Cursor& c = dm.tblCONTRATO;
    if (!c.IsEmpty() && !c.IsNull("SALARIO")) data.contract.salario = c.AsMoney("SALARIO");
    data.contract.admissao = DateOf(c, "ADMISSAO");
    data.contract.experiencia = c.AsText("EXPERIENCIA");
    data.contract.tipoEstab = c.AsText("TIPOESTAB");
    data.contract.cargo = c.AsText("CARGO");
    data.contract.cidade = c.AsText("CIDADE");
    if (!c.IsEmpty() && !c.IsNull("DIASEXP")) data.contract.diasExp = c.AsInteger("DIASEXP");
    data.contract.experience = ParseExperienceTerm(data.contract.experiencia, c.AsText("PRAZO"));
    data.today = clock.Today();
    data.currentSalary = selection.CurrentSalary;
    return data;
}

}  // namespace kelvora
