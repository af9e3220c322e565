#include "app/MainActivation.h"

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "app/InstallKey.h"

namespace kelvora {

namespace {

void Keep(std::string& firstError, const FileWriteResult& written)
{
    if (!written.ok && firstError.empty()) firstError = written.error;
}

}  // namespace

ActivationOutcome ActivateMainWindow(AppContext& context, std::mt19937& random,
                                     const std::function<void(const HeaderCaptions&)>& showHeader)
{
    ActivationOutcome outcome;
    const auto& path = context.Paths().configurationFile;
    Selection& selection = context.selection;
    TDM& dm = context.DM;
    constexpr auto kGlobal = ConfigurationFile::kSection;

    // A fresh object each time: the file may have been changed since the last activation.
    ConfigurationFile configuration(path);
    outcome.settings.url0 = configuration.URL0();
    outcome.settings.url1 = configuration.URL1();
    InstallKeyResult key = EnsureInstallKey(configuration, random);
    outcome.settings.installKey = key.key;
    Keep(outcome.writeError, key.saved);

    selection.CurrentEmployer = 0;
    if (!dm.tblEMP.IsEmpty()) {
        dm.tblEMP.First();
        selection.CurrentEmployer = dm.tblEMP.AsInteger("ID");
    }

    selection.CurrentEmployee = selection.CurrentEmployer > 0 ? configuration.Dom() : 0;
    if (selection.CurrentEmployee <= 0) {
        dm.tblDOM.First();
        if (!dm.tblDOM.IsEmpty()) selection.CurrentEmployee = dm.tblDOM.AsInteger("ID");
    } else {
        // A failed locate leaves the cursor where it is; the selection below takes that row.
        dm.tblDOM.Locate("ID", {Value::Int(selection.CurrentEmployee)});
    }

    context.rates.employerINSS = configuration.INSSAliquotaEmpregador();
    context.rates.fgts = configuration.FGTSAliquota();
    context.rates.fgtsFine = configuration.FGTSAliquotaMulta();

    selection.RefreshContractState();
    Keep(outcome.writeError,
         configuration.WriteInteger(kGlobal, ConfigurationFile::kDom, selection.CurrentEmployee));
    Keep(outcome.writeError, configuration.WriteRate(kGlobal, ConfigurationFile::kINSSAliquotaEmpregador,
                                                      context.rates.employerINSS));

    const bool hasEmployee = selection.CurrentEmployee > 0;
    const bool hasEmployer = selection.CurrentEmployer > 0;
    if (hasEmployee) selection.SelectEmployee();
    if (hasEmployer) selection.SelectEmployer();
    if (showHeader) showHeader(selection.RefreshHeader());
    if (hasEmployee && hasEmployer) selection.ExperienceReminder();

    // Read again: the selection above wrote "Emp" and "Dom" through its own object, and a write
    // from a stale copy would take them back out of the file.
    ConfigurationFile addresses(path);
    Keep(outcome.writeError,
         addresses.WriteString(kGlobal, ConfigurationFile::kURL_NIT, addresses.URL_NIT()));
    Keep(outcome.writeError,
         addresses.WriteString(kGlobal, ConfigurationFile::kURL_CEI, addresses.URL_CEI()));

    selection.PositionCurrentRows();
    outcome.header = selection.RefreshHeader();
    outcome.contractLocked = selection.ContractLocked();
    return outcome;
}

}  // namespace kelvora
