#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/ConfigurationFile.h"
#include "support/ContextFolder.h"

using namespace kelvora;

namespace {

// A program folder with empty tables, opened through the context like the program does.
class SelectionTest : public ::testing::Test, public test::ContextFolder {
protected:
    SelectionTest() { EXPECT_TRUE(ok); }

    void AddEmployer(const std::string& nome, const std::string& sexo)
    {
        ASSERT_NE(ProgramFolder::AddEmployer(nome, sexo), 0);
    }

    int AddEmployee(const std::string& nome)
    {
        const int id = ProgramFolder::AddEmployee(nome);
        EXPECT_NE(id, 0);
        return id;
    }

    void AddContract(int idDom, DateTime admission, Money salary)
    {
        ASSERT_TRUE(ProgramFolder::AddContract(idDom, admission, salary));
    }

    void AddOccurrence(int idDom, DateTime date, int type, Money value)
    {
        ASSERT_TRUE(AddValueOccurrence(idDom, date, type, value));
    }

    void AddTermination(int idDom, DateTime date, const std::string& code)
    {
        ASSERT_TRUE(ProgramFolder::AddTermination(idDom, date, code));
    }

    // Selects the first employer and the employee `idDom` as the main window does.
    void Select(int idDom) { ASSERT_TRUE(SelectEmployee(idDom)); }
};

const Money kSalary = Money::FromReais(1000);

}  // namespace

TEST_F(SelectionTest, SelectingWritesTheIdsAndTheHeaderNamesThePeople)
{
    Selection& s = context->selection;
    HeaderCaptions empty = s.RefreshHeader();
    EXPECT_EQ(empty.employer, "   << Clique aqui para cadastrar o EMPREGADOR >>");
    EXPECT_EQ(empty.employee, "");
    EXPECT_FALSE(empty.employeeEnabled);
    EXPECT_FALSE(empty.otherVisible);

    AddEmployer("ANA PAULA", "Feminino");
    context->DM.tblEMP.First();
    s.SelectEmployer();
    HeaderCaptions noEmployee = s.RefreshHeader();
    EXPECT_EQ(noEmployee.employer, "ANA PAULA     <Empregadora>");
    EXPECT_EQ(noEmployee.employee, "   << Clique aqui para cadastrar um ou mais EMPREGADOS >>");
    EXPECT_TRUE(noEmployee.employeeEnabled);
    EXPECT_FALSE(noEmployee.otherVisible);

    const int id = AddEmployee("MARIA");
    Select(id);
    const HeaderCaptions full = s.RefreshHeader();
    EXPECT_EQ(full.employee, "MARIA     <Empregada>");
    EXPECT_TRUE(full.otherVisible);

    const ConfigurationFile configuration(paths.configurationFile);
    EXPECT_EQ(configuration.Dom(), id);
    EXPECT_EQ(configuration.ReadInteger("Global", "Emp", 0), s.CurrentEmployer);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(SelectionTest, SalaryAtDateTakesTheLastChangeUpToTheDate)
{
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    const int other = AddEmployee("JOANA");
    AddContract(id, EncodeDate(2011, 1, 10), kSalary);
    AddOccurrence(id, EncodeDate(2011, 3, 1), 70, Money::FromReais(1100));
    AddOccurrence(id, EncodeDate(2011, 3, 15), 80, Money::FromReais(300));  // an advance: no change
    AddOccurrence(id, EncodeDate(2011, 5, 1), 70, Money::FromReais(1200));
    AddOccurrence(other, EncodeDate(2011, 2, 1), 70, Money::FromReais(5000));
    Select(id);

    Selection& s = context->selection;
    EXPECT_EQ(s.SalaryAtDate(EncodeDate(2011, 2, 28)), kSalary);
    EXPECT_EQ(s.SalaryAtDate(EncodeDate(2011, 3, 1)), Money::FromReais(1100));        // on its own date
    EXPECT_EQ(s.SalaryAtDate(EncodeDate(2011, 3, 1) + 0.9), Money::FromReais(1100));  // with a time
    EXPECT_EQ(s.SalaryAtDate(EncodeDate(2011, 4, 30)), Money::FromReais(1100));
    EXPECT_EQ(s.SalaryAtDate(EncodeDate(2011, 5, 1)), Money::FromReais(1200));

    ASSERT_TRUE(s.TaskAccessCheck());
    EXPECT_EQ(s.CurrentSalary, Money::FromReais(1200));
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(SelectionTest, AccessCheckShowsTheFirstBrokenRule)
{
    Selection& s = context->selection;
    EXPECT_FALSE(s.TaskAccessCheck());
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    Select(id);
    EXPECT_FALSE(s.TaskAccessCheck());
    AddContract(id, EncodeDate(2011, 7, 6), kSalary);  // admitted tomorrow
    s.PositionCurrentRows();
    EXPECT_FALSE(s.TaskAccessCheck());
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_EQ(messages.Texts()[1], "O contrato ainda não está preenchido.");
    EXPECT_EQ(messages.Texts()[2],
              "A data de admissão do empregado é posterior a data atual (do computador)\nVerifique o contrato!");
}

TEST_F(SelectionTest, TerminatedContractLocksFromItsLockDate)
{
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    AddContract(id, EncodeDate(2010, 1, 4), kSalary);
    AddTermination(id, EncodeDate(2011, 6, 10), "11");
    Select(id);
    Selection& s = context->selection;
    EXPECT_TRUE(s.ContractTerminated);
    EXPECT_EQ(s.LockDate, EncodeDate(2011, 7, 10));
    EXPECT_FALSE(s.ContractLocked());  // 5 July: the notice is still being worked
    EXPECT_TRUE(s.ContractEditGuard());

    clock.Set(EncodeDate(2011, 7, 10) + 0.1);
    s.RefreshContractState();
    EXPECT_TRUE(s.ContractLocked());
    EXPECT_FALSE(s.ContractEditGuard());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "Este contrato foi rescindido no dia 10/07/2011\nApós essa data, nenhuma alteração nos dados é admitida");

    // While a new employee row is being inserted the contract never counts as locked.
    ASSERT_TRUE(context->DM.tblDOM.Insert());
    EXPECT_FALSE(s.ContractLocked());
    context->DM.tblDOM.Cancel();
}

TEST_F(SelectionTest, TerminationWithoutReasonCodeIsNoTermination)
{
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    AddContract(id, EncodeDate(2010, 1, 4), kSalary);
    AddTermination(id, EncodeDate(2011, 6, 10), "");
    Select(id);
    EXPECT_FALSE(context->selection.ContractTerminated);
    EXPECT_FALSE(context->selection.ContractLocked());
}

TEST_F(SelectionTest, AdmissionDateGuardRefusesEarlierDates)
{
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    AddContract(id, EncodeDate(2011, 3, 1), kSalary);
    Select(id);
    EXPECT_TRUE(context->selection.AdmissionDateGuard(EncodeDate(2011, 3, 1)));
    EXPECT_FALSE(context->selection.AdmissionDateGuard(EncodeDate(2011, 2, 28)));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Data inválida! Anterior à admissão [01/03/2011]"});
}

TEST_F(SelectionTest, FiltersKeepToTheSelectedEmployee)
{
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    const int other = AddEmployee("JOANA");
    AddOccurrence(id, EncodeDate(2011, 3, 1), 70, kSalary);
    AddOccurrence(id, EncodeDate(2011, 3, 2), 80, kSalary);
    AddOccurrence(other, EncodeDate(2011, 3, 3), 80, kSalary);
    Cursor& pay = context->DM.tblFOLHA;
    for (const auto& [dom, month] : {std::pair{id, "2011-03"}, {id, "2011-04"}, {other, "2011-03"}}) {
        ASSERT_TRUE(pay.Insert());
        ASSERT_TRUE(pay.SetInteger("ID_DOM", dom));
        ASSERT_TRUE(pay.SetText("MES", month));
        ASSERT_TRUE(pay.Post());
    }
    Select(id);
    Selection& s = context->selection;
    EXPECT_EQ(context->DM.tblOCORRENCIAS.RecordCount(), 2);
    s.FilterOccurrences(80);
    EXPECT_EQ(context->DM.tblOCORRENCIAS.RecordCount(), 1);
    s.FilterPayLines(std::nullopt);
    EXPECT_EQ(pay.RecordCount(), 2);
    s.FilterPayLines("2011-04");
    EXPECT_EQ(pay.RecordCount(), 1);
    EXPECT_EQ(pay.AsText("MES"), "2011-04");
}

TEST_F(SelectionTest, ExperienceReminderOnlyForExperienceContracts)
{
    AddEmployer("JOSE", "Masculino");
    const int id = AddEmployee("MARIA");
    AddContract(id, EncodeDate(2011, 3, 1), kSalary);
    Cursor& contract = context->DM.tblCONTRATO;
    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(contract.SetText("PRAZO", "90 dias (45 + 45)"));
    ASSERT_TRUE(contract.SetText("EXPERIENCIA", "N"));
    ASSERT_TRUE(contract.Post());
    clock.Set(EncodeDate(2011, 5, 29) + 0.3);
    Select(id);
    context->selection.ExperienceReminder();
    EXPECT_TRUE(messages.Entries().empty());

    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(contract.SetText("EXPERIENCIA", "S"));
    ASSERT_TRUE(contract.Post());
    context->selection.RefreshContractState();
    context->selection.ExperienceReminder();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Este contrato de experiência termina HOJE !!!"});
}
