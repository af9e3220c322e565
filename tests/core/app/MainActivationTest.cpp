/*
 * Tests ActivateMainWindow over a ProgramFolder with a fixed clock and scripted messages.
 * Activation ensures the install key, writes missing settings, reads the rates, and picks the
 * employer and employee, with Dom naming the employee. It then builds the header captions, reports
 * whether the contract is locked, and shows the experience reminder. Fixture helpers read and
 * write the configuration's Global section between activations. Each test sets up the stored
 * state, activates, then checks both the outcome and the file.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/ConfigurationFile.h"
#include "app/MainActivation.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;

namespace {

class MainActivationTest : public ::testing::Test {
protected:
    // Each call builds a fresh ConfigurationFile from the path, so checks read what the file on
    // disk holds.
    ConfigurationFile Configuration() const { return ConfigurationFile(program.paths.configurationFile); }
    std::string Global(std::string_view key) const
    {
        // "<missing>" tells an absent key apart from one stored empty.
        return Configuration().ReadString(ConfigurationFile::kSection, key, "<missing>");
    }
    void WriteGlobal(std::string_view key, const std::string& value)
    {
        ConfigurationFile configuration = Configuration();
        ASSERT_TRUE(configuration.WriteString(ConfigurationFile::kSection, key, value).ok);
    }
    // The same seeded generator is passed on every activation, so any generated key is repeatable.
    ActivationOutcome Activate() { return ActivateMainWindow(*program.context, random); }

    // Noon of 5 July 2011, the same "now" the contract rule tests use.
    FixedClock clock{EncodeDate(2011, 7, 5) + 0.5};
    test::ScriptedMessages messages;
    test::ProgramFolder program{clock, messages};
    std::mt19937 random{2011};
};

const Money kSalary = Money::FromReais(545);

}  // namespace

TEST_F(MainActivationTest, FirstRunWritesTheKeyTheEmployeeTheRateAndTheAddresses)
{
    ASSERT_TRUE(program.ok);
    program.AddEmployer("ANA PAULA");
    const int id = program.AddEmployee("MARIA");

    const ActivationOutcome outcome = Activate();

    EXPECT_EQ(outcome.writeError, "");
    EXPECT_TRUE(std::regex_match(Global("Chave"),
                                 std::regex("[0-9A-F]{6}(-[0-9A-F]{6}){3}")));
    EXPECT_EQ(outcome.settings.installKey, Global("Chave"));
    EXPECT_EQ(Global("Dom"), std::to_string(id));
    EXPECT_EQ(Global("Emp"), "1");  // written by the selection, kept by the later writes
    EXPECT_EQ(Global("INSS_Aliquota_Empregador"), "0,12");
    EXPECT_EQ(Global("URL_NIT"), std::string(ConfigurationFile::kDefaultURL_NIT));
    EXPECT_EQ(Global("URL_CEI"), std::string(ConfigurationFile::kDefaultURL_CEI));
    // Activation must not write this key; an absent key reads back as "<missing>".
    EXPECT_EQ(Global("MostraBoasVindas"), "<missing>");  // the welcome timer's, not this

    // A caption is the name, five blanks and the role in angle brackets.
    EXPECT_EQ(outcome.header.employer, "ANA PAULA     <Empregadora>");
    EXPECT_EQ(outcome.header.employee, "MARIA     <Empregada>");
    EXPECT_TRUE(outcome.header.otherVisible);
    EXPECT_FALSE(outcome.contractLocked);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(MainActivationTest, KeepsTheKeyTheAddressesAndReadsTheRates)
{
    const std::string key = "00A1B2-FFFFFE-000000-123ABC";
    WriteGlobal("Chave", key);
    WriteGlobal("URL0", "http://versao.example/");
    WriteGlobal("URL1", "http://site.example/");
    WriteGlobal("URL_NIT", "http://nit.example/");
    // Both decimal separators are read: "0,2" gives 20 percent and "0.5" gives 50 percent.
    WriteGlobal("INSS_Aliquota_Empregador", "0,2");
    WriteGlobal("FGTS_Aliquota", "0,05");
    WriteGlobal("FGTS_Aliquota_Multa", "0.5");

    const ActivationOutcome outcome = Activate();

    EXPECT_EQ(outcome.settings.installKey, key);
    EXPECT_EQ(outcome.settings.url0, "http://versao.example/");
    EXPECT_EQ(outcome.settings.url1, "http://site.example/");
    EXPECT_EQ(Global("Chave"), key);
    EXPECT_EQ(Global("URL_NIT"), "http://nit.example/");
    EXPECT_EQ(Global("INSS_Aliquota_Empregador"), "0,2");
    EXPECT_EQ(program.context->rates.employerINSS, Rate::Percent(20));
    EXPECT_EQ(program.context->rates.fgts, Rate::Percent(5));
    EXPECT_EQ(program.context->rates.fgtsFine, Rate::Percent(50));
}

// With no employer, the stored Dom of 2 is ignored. The first employee is taken and Dom is
// rewritten to that id, while the header shows the register prompt and no employee.
TEST_F(MainActivationTest, WithoutEmployerDomIsNotReadAndTheFirstEmployeeIsTaken)
{
    const int first = program.AddEmployee("MARIA");
    program.AddEmployee("JOANA");
    WriteGlobal("Dom", "2");

    const ActivationOutcome outcome = Activate();

    EXPECT_EQ(program.context->selection.CurrentEmployer, 0);
    EXPECT_EQ(program.context->selection.CurrentEmployee, first);
    EXPECT_EQ(Global("Dom"), std::to_string(first));
    EXPECT_EQ(outcome.header.employer, "   << Clique aqui para cadastrar o EMPREGADOR >>");
    EXPECT_EQ(outcome.header.employee, "");
    EXPECT_FALSE(outcome.header.employeeEnabled);
    EXPECT_FALSE(outcome.header.otherVisible);
}

TEST_F(MainActivationTest, DomSelectsTheLastEmployeeAndAMissingOneLeavesTheCursorRow)
{
    program.AddEmployer("ANA PAULA");
    program.AddEmployee("MARIA");
    const int joana = program.AddEmployee("JOANA");

    // Dom names the last employee added, so the selection follows Dom, not the first row.
    WriteGlobal("Dom", std::to_string(joana));
    EXPECT_EQ(Activate().header.employee, "JOANA     <Empregada>");
    EXPECT_EQ(program.context->selection.CurrentEmployee, joana);

    // Employee 99 does not exist: the cursor stays on JOANA, who stays selected.
    WriteGlobal("Dom", "99");
    EXPECT_EQ(Activate().header.employee, "JOANA     <Empregada>");
    EXPECT_EQ(program.context->selection.CurrentEmployee, joana);
    EXPECT_EQ(Global("Dom"), std::to_string(joana));
}

TEST_F(MainActivationTest, EmployerRemovedClearsTheSelectionOfTheEmployer)
{
    program.AddEmployer("ANA PAULA");
    program.AddEmployee("MARIA");
    ASSERT_GT(Activate().header.employee.size(), 0u);
    // With SilentDelete set, the current employer row is deleted. The next activation must then
    // drop the employer selection and show the register prompt.
    program.context->DM.SilentDelete = true;
    ASSERT_TRUE(program.context->DM.DeleteCurrentIfAny(program.context->DM.tblEMP));

    const ActivationOutcome outcome = Activate();
    EXPECT_EQ(program.context->selection.CurrentEmployer, 0);
    EXPECT_EQ(outcome.header.employer, "   << Clique aqui para cadastrar o EMPREGADOR >>");
}

TEST_F(MainActivationTest, LockedContractAndExperienceReminder)
{
    program.AddEmployer("ANA PAULA");
    const int id = program.AddEmployee("MARIA");
    // 90 days from 8 April 2011: the last day is 6 July, the day after today.
    ASSERT_TRUE(program.AddContract(id, EncodeDate(2011, 4, 8), kSalary, "90 dias (45 + 45)"));

    // The header is handed over before the reminder speaks.
    std::size_t messagesAtHeader = 99;
    std::string employeeAtHeader;
    // The callback records how many messages existed when the header arrived. It starts at 99 so a
    // callback that never ran would fail the check.
    ActivationOutcome outcome = ActivateMainWindow(*program.context, random, [&](const HeaderCaptions& header) {
        messagesAtHeader = messages.Texts().size();
        employeeAtHeader = header.employee;
    });
    EXPECT_EQ(messagesAtHeader, 0u);
    EXPECT_EQ(employeeAtHeader, "MARIA     <Empregada>");
    EXPECT_FALSE(outcome.contractLocked);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Este contrato de experiência vai terminar AMANHÃ !!!");

    messages.Clear();
    // Code "31" is not among the codes that move the lock date, so the contract locks from 1 July.
    // That date is before "now" on 5 July, so activation reports it locked.
    ASSERT_TRUE(program.AddTermination(id, EncodeDate(2011, 7, 1), "31"));
    outcome = Activate();
    EXPECT_TRUE(outcome.contractLocked);
}

TEST_F(MainActivationTest, AnUnreadableConfigurationIsReportedNotHidden)
{
    // A folder at the configuration path makes saving fail. The outcome carries the write error,
    // yet a 27-character key is still generated and used.
    std::filesystem::create_directories(program.paths.configurationFile);  // a folder, not a file
    const ActivationOutcome outcome = Activate();
    EXPECT_NE(outcome.writeError, "");
    EXPECT_EQ(outcome.settings.installKey.size(), 27u);  // in use for this session all the same
}
