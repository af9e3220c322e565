#include "app/Selection.h"

#include "app/ConfigurationFile.h"
#include "common/GenderInflect.h"
#include "data/TDM.h"

namespace kelvora {

namespace {

constexpr int kSalaryChange = 70;  // occurrence type of a salary change

}  // namespace

Selection::Selection(TDM& dm, const Clock& clock, Messages& messages,
                     std::filesystem::path configurationFile)
    : dm_(dm), clock_(clock), messages_(messages), configurationFile_(std::move(configurationFile))
{
}

void Selection::WriteSetting(std::string_view key, int value)
{
    ConfigurationFile configuration(configurationFile_);
    if (const FileWriteResult written =
            configuration.WriteInteger(ConfigurationFile::kSection, key, value);
        !written.ok)
        messages_.ShowMsg(written.error);
}

std::string Selection::EmployeeFilter() const
{
    return "ID_DOM = " + std::to_string(CurrentEmployee);
}

void Selection::SelectEmployer()
{
    CurrentEmployer = dm_.tblEMP.AsInteger("ID");
    EmployerName = dm_.tblEMP.AsText("NOME");
    WriteSetting(ConfigurationFile::kEmp, CurrentEmployer);
    RefreshContractState();
}

void Selection::SelectEmployee()
{
    CurrentEmployee = dm_.tblDOM.AsInteger("ID");
    EmployeeName = dm_.tblDOM.AsText("NOME");
    WriteSetting(ConfigurationFile::kDom, CurrentEmployee);
}

HeaderCaptions Selection::RefreshHeader() const
{
    HeaderCaptions header;
    const bool hasEmployer = CurrentEmployer > 0;
    if (hasEmployer) {
        header.employer = dm_.tblEMP.AsText("NOME") + "     <"
                          + GenderInflect(dm_.tblEMP.AsText("SEXO"), "Empregador") + ">";
    } else {
        header.employer = "   << Clique aqui para cadastrar o EMPREGADOR >>";
    }
    header.otherVisible = hasEmployer && !dm_.tblDOM.IsEmpty();
    header.employeeEnabled = hasEmployer;
    if (hasEmployer) {
        header.employee = CurrentEmployee > 0
            ? EmployeeName + "     <" + GenderInflect(dm_.tblDOM.AsText("SEXO"), "Empregado") + ">"
            : "   << Clique aqui para cadastrar um ou mais EMPREGADOS >>";
    }
    return header;
}

void Selection::PositionCurrentRows()
{
    Today = DateOnly(clock_.Now());
    dm_.tblEMP.Locate("ID", {Value::Int(CurrentEmployer)});
    dm_.tblDOM.Locate("ID", {Value::Int(CurrentEmployee)});
    dm_.tblCONTRATO.Locate("ID_DOM", {Value::Int(CurrentEmployee)});
    RefreshContractState();
    dm_.tblDECTERC.SetIndexFieldNames("ID_DOM;ANO");
    dm_.tblFOLHA.SetIndexFieldNames("ID_DOM;MES");
    dm_.tblOCORRENCIAS.SetIndexFieldNames("ID_DOM;DATA;TIPO");
}

void Selection::RefreshContractState()
{
    for (Cursor* cursor : {&dm_.tblCONTRATO, &dm_.tblFERIAS, &dm_.tblDECTERC}) {
        cursor->SetFilter(EmployeeFilter());
        cursor->First();
    }
    FilterOccurrences(-1);
    dm_.tblRESCISAO.SetFilter(EmployeeFilter());
    dm_.tblRESCISAO.First();

    const Cursor& contract = dm_.tblCONTRATO;
    ContractFilled = !contract.IsEmpty();
    AdmissionDate = ContractFilled && !contract.IsNull("ADMISSAO") ? DateOnly(contract.AsDate("ADMISSAO")) : 0;
    Experience = ParseExperienceTerm(contract.AsText("EXPERIENCIA"), contract.AsText("PRAZO"));
    WeeklyHours = ContractFilled && !contract.IsNull("HORAS_SEMANA") ? contract.AsFloat("HORAS_SEMANA") : 0;
    Today = DateOnly(clock_.Now());

    ContractTerminated = false;
    TerminationDate = 0;
    LockDate = 0;
    const Cursor& termination = dm_.tblRESCISAO;
    if (!termination.IsEmpty() && !termination.AsText("CODMOTIVO").empty()) {
        TerminationDate = termination.AsDate("DATA");
        LockDate = ContractLockDate(TerminationDate, termination.AsText("CODMOTIVO"));
        ContractTerminated = true;
    }
}

void Selection::FilterPayLines(const std::optional<std::string>& month)
{
    std::string filter = EmployeeFilter();
    if (month) filter += " AND MES = '" + *month + "'";
    dm_.tblFOLHA.SetFilter(filter);
    dm_.tblFOLHA.First();
}

void Selection::FilterOccurrences(int type)
{
    std::string filter = EmployeeFilter();
    if (type >= 0) filter += " and TIPO = " + std::to_string(type);
    dm_.tblOCORRENCIAS.SetFilter(filter);
    dm_.tblOCORRENCIAS.First();
}

void Selection::ExperienceReminder()
{
    if (CurrentEmployer <= 0 || CurrentEmployee <= 0) return;
    if (dm_.tblCONTRATO.AsText("EXPERIENCIA") != "S") return;
    if (const auto text = ExperienceReminderText(AdmissionDate, Experience.totalDays, Today))
        messages_.ShowMsg(*text);
}

bool Selection::TaskAccessCheck()
{
    Today = DateOnly(clock_.Now());
    const Cursor& contract = dm_.tblCONTRATO;
    TaskAccessFacts facts;
    facts.employerId = CurrentEmployer;
    facts.employeeId = CurrentEmployee;
    facts.contractFilled = ContractFilled;
    if (!contract.IsNull("ADMISSAO")) facts.admissao = contract.AsDate("ADMISSAO");
    facts.salaryFilled = !contract.IsNull("SALARIO");
    facts.now = clock_.Now();
    if (const auto refusal = TaskAccessRefusal(facts)) {
        messages_.ShowMsg(*refusal);
        return false;
    }
    CurrentSalary = SalaryAtDate(Today);
    return true;
}

bool Selection::ContractLocked() const
{
    return dm_.tblDOM.State() != CursorState::Insert && ContractTerminated && Today >= LockDate;
}

bool Selection::ContractEditGuard()
{
    if (!ContractLocked()) return true;
    messages_.ShowMsg(ContractLockedMessage(LockDate));
    return false;
}

bool Selection::AdmissionDateGuard(DateTime date)
{
    const Cursor& contract = dm_.tblCONTRATO;
    if (!contract.IsNull("ADMISSAO") && contract.AsDate("ADMISSAO") > date) {
        messages_.ShowMsg(AdmissionDateMessage(contract.AsDate("ADMISSAO")));
        return false;
    }
    return true;
}

Money Selection::SalaryAtDate(DateTime date)
{
    Money salary = dm_.tblCONTRATO.AsMoney("SALARIO");
    Cursor& changes = dm_.tblOCR_AUX;
    // Reopened so it reads what tblOCORRENCIAS last wrote to the file.
    changes.Close();
    changes.Open();
    changes.SetIndexFieldNames("ID_DOM;DATA;TIPO");
    changes.SetFilter(EmployeeFilter());
    for (changes.First(); !changes.Eof(); changes.Next()) {
        if (changes.AsDate("DATA") > date) break;
        if (changes.AsInteger("TIPO") == kSalaryChange) salary = changes.AsMoney("VALOR");
    }
    return salary;
}

}  // namespace kelvora
