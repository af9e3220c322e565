#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "registration/LawChecks.h"
#include "registration/PersonRecordSave.h"
#include "support/ContextFolder.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

namespace {

class PersonRecordSaveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(f.ok); }

    // The employer's controls as the window shows them: every edit and combo with its field.
    std::vector<ControlText> EmployerControls()
    {
        std::vector<ControlText> controls;
        for (const char* field : {"NOME", "SEXO", "NAC", "ESTCIVIL", "PROFISSAO", "RG", "ORGAO_RG",
                                  "UF_RG", "CPF", "CEI", "ENDERECO", "BAIRRO", "CIDADE", "UF",
                                  "CEP", "TELEFONE"})
            controls.push_back({field, f.DM().tblEMP.DisplayText(field)});
        return controls;
    }

    void FillEmployer()
    {
        Cursor& emp = f.DM().tblEMP;
        ASSERT_TRUE(emp.Insert());
        const std::pair<const char*, const char*> values[] = {
            {"NOME", "ANA PAULA"}, {"SEXO", "FEM."}, {"NAC", "BRASILEIRA"}, {"ESTCIVIL", "CASADA"},
            {"PROFISSAO", "MÉDICA"}, {"RG", "123456"}, {"ORGAO_RG", "SSP"}, {"UF_RG", "SP"},
            {"CPF", "52998224725"}, {"ENDERECO", "RUA A, 1"}, {"BAIRRO", "CENTRO"},
            {"CIDADE", "SÃO PAULO"}, {"UF", "SP"}};
        for (const auto& [field, value] : values) ASSERT_TRUE(emp.SetText(field, value)) << field;
    }

    test::ContextFolder f;
};

TEST_F(PersonRecordSaveTest, EmptyRequiredControlsAreMarkedAndNothingIsPosted)
{
    Cursor& emp = f.DM().tblEMP;
    ASSERT_TRUE(emp.Insert());
    ASSERT_TRUE(emp.SetText("NOME", "ANA"));
    ASSERT_TRUE(emp.SetText("CEI", ""));

    const RecordSaveOutcome outcome = SaveEmployerRecord(f.DM(), f.messages, EmployerControls());

    // CEI, CEP and TELEFONE are optional; CPF is required, so the red-field message wins over
    // the CPF message.
    EXPECT_EQ(outcome.emptyRequired,
              (std::vector<std::string>{"SEXO", "NAC", "ESTCIVIL", "PROFISSAO", "RG", "ORGAO_RG",
                                        "UF_RG", "CPF", "ENDERECO", "BAIRRO", "CIDADE", "UF"}));
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{kRequiredFieldsMessage});
    EXPECT_EQ(emp.State(), CursorState::Insert);
}

TEST_F(PersonRecordSaveTest, AControlOfBlanksCountsAsEmpty)
{
    EXPECT_EQ(EmptyRequiredFields(f.DM().tblEMP, {{"NOME", "   "}, {"CEI", ""}, {"CPF", "1"}}),
              std::vector<std::string>{"NOME"});
}

TEST_F(PersonRecordSaveTest, AFieldRefusedByItsCheckIsReportedByNameAfterTheMarks)
{
    // The CPF edit shows text but its field stayed empty (the check refused it).
    FillEmployer();
    Cursor& emp = f.DM().tblEMP;
    ASSERT_TRUE(emp.SetNull("CPF"));
    std::vector<ControlText> controls = EmployerControls();
    for (ControlText& c : controls)
        if (c.field == "CPF") c.text = "111.111.111-12";
    SaveEmployerRecord(f.DM(), f.messages, controls);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"\"CPF\" é um campo obrigatório"});

    f.messages.Clear();
    ASSERT_TRUE(emp.SetText("CPF", "52998224725"));
    ASSERT_TRUE(emp.SetNull("CIDADE"));
    controls = EmployerControls();
    for (ControlText& c : controls)
        if (c.field == "CIDADE") c.text = "X";
    SaveEmployerRecord(f.DM(), f.messages, controls);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"\"Cidade\" é um campo obrigatório"});
    EXPECT_EQ(emp.State(), CursorState::Insert);
}

TEST_F(PersonRecordSaveTest, ACompleteEmployerIsPostedAndWrittenToItsFile)
{
    FillEmployer();
    const RecordSaveOutcome outcome = SaveEmployerRecord(f.DM(), f.messages, EmployerControls());
    EXPECT_TRUE(outcome.posted);
    EXPECT_TRUE(outcome.emptyRequired.empty());
    EXPECT_TRUE(f.messages.Texts().empty());
    EXPECT_EQ(f.DM().tblEMP.State(), CursorState::Browse);
    EXPECT_FALSE(f.DM().tblEMP.UnsavedChanges());

    Cursor reread("tblEMP");
    reread.SetFileName(f.paths.DataDir() / "Empregador.xml");
    ASSERT_TRUE(reread.Open());
    ASSERT_EQ(reread.RecordCount(), 1);
    EXPECT_EQ(reread.AsText("NOME"), "ANA PAULA");
    EXPECT_EQ(reread.AsText("CIDADE"), "SÃO PAULO");
    EXPECT_EQ(reread.AsText("CPF"), "52998224725");
}

TEST(HireAgeTest, SixteenCalendarYearsFromTheBirthDay)
{
    const DateTime birth = EncodeDate(1995, 7, 5);
    EXPECT_EQ(HireAgeRefusal(std::nullopt, EncodeDate(2011, 7, 5), 16),
              "A data de nascimento precisa ser informada");
    const std::string minor = "A contratação de menores de 16 anos de idade é proibida por lei";
    // Born exactly 16 years before today: from the start of today.
    EXPECT_EQ(HireAgeRefusal(birth, EncodeDate(2011, 7, 5), 16), std::nullopt);
    EXPECT_EQ(HireAgeRefusal(birth, EncodeDate(2011, 7, 5) + 0.75, 16), std::nullopt);
    EXPECT_EQ(HireAgeRefusal(birth, EncodeDate(2011, 7, 4) + 0.99, 16), minor);
    // Born a day later.
    EXPECT_EQ(HireAgeRefusal(EncodeDate(1995, 7, 6), EncodeDate(2011, 7, 5) + 0.5, 16), minor);
    // 29 February: in a common year the birthday counts from 28 February.
    EXPECT_EQ(HireAgeRefusal(EncodeDate(1996, 2, 29), EncodeDate(2012, 2, 28), 16), minor);
    EXPECT_EQ(HireAgeRefusal(EncodeDate(1996, 2, 29), EncodeDate(2012, 2, 29), 16), std::nullopt);
    EXPECT_EQ(HireAgeRefusal(EncodeDate(1995, 2, 28), EncodeDate(2011, 2, 28), 16), std::nullopt);
}

TEST(HireAgeTest, EighteenYearsForDomesticWorkNamingTheRule)
{
    const DateTime birth = EncodeDate(2008, 3, 5);
    EXPECT_EQ(HireAgeRefusal(birth, EncodeDate(2026, 3, 5), 18), std::nullopt);
    const std::optional<std::string> refusal = HireAgeRefusal(birth, EncodeDate(2026, 3, 4), 18);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, "A contratação de menores de 18 anos para o trabalho doméstico é proibida por lei "
                        "(Lei Complementar 150/2015 e Decreto 6.481/2008). Confira a data de nascimento.");
}

TEST(HireAgeTest, ASalaryBelowTheMinimumWageIsWarnedNotRefused)
{
    EXPECT_EQ(MinimumWageWarning(M("1621"), EncodeDate(2026, 1, 1), M("1621")), std::nullopt);
    EXPECT_EQ(MinimumWageWarning(M("500"), EncodeDate(1999, 1, 1), Money()), std::nullopt);  // unknown
    const std::optional<std::string> warning = MinimumWageWarning(M("1620,99"), EncodeDate(2026, 1, 1), M("1621"));
    ASSERT_TRUE(warning.has_value());
    EXPECT_NE(warning->find("R$ 1.620,99 é menor que o salário mínimo nacional em vigor em 01/01/2026 (R$ 1.621,00)"),
              std::string::npos) << *warning;
}

class EmployeeSaveTest : public PersonRecordSaveTest {
protected:
    std::vector<ControlText> EmployeeControls()
    {
        std::vector<ControlText> controls;
        for (const char* field : {"NOME", "SEXO", "NAC", "ESTCIVIL", "CTPS", "CTPS_SERIE", "CTPS_UF",
                                  "CPF", "NIT", "PIS_PASEP", "NOME_MAE", "ENDERECO", "BAIRRO",
                                  "CIDADE", "UF", "CEP", "DATANASC", "NUM_DEP"})
            controls.push_back({field, f.DM().tblDOM.DisplayText(field)});
        return controls;
    }

    void FillEmployee(std::optional<DateTime> birth)
    {
        Cursor& dom = f.DM().tblDOM;
        ASSERT_TRUE(dom.Insert());
        const std::pair<const char*, const char*> values[] = {
            {"NOME", "MARIA"}, {"SEXO", "FEM."}, {"NAC", "BRASILEIRA"}, {"ESTCIVIL", "SOLTEIRA"},
            {"CPF", "52998224725"}, {"ENDERECO", "RUA B"}, {"BAIRRO", "VILA"},
            {"CIDADE", "SANTOS"}, {"UF", "SP"}, {"CEP", "11000000"}};
        for (const auto& [field, value] : values) ASSERT_TRUE(dom.SetText(field, value)) << field;
        ASSERT_TRUE(dom.SetInteger("NUM_DEP", 0));
        if (birth) {
            ASSERT_TRUE(dom.SetDate("DATANASC", *birth));
        }
    }
};

TEST_F(EmployeeSaveTest, BirthDateAndAgeAreCheckedBeforeThePost)
{
    FillEmployee(std::nullopt);
    std::vector<ControlText> controls = EmployeeControls();
    for (ControlText& c : controls)
        if (c.field == "DATANASC") c.text = "x";  // shown but refused by the field
    RecordSaveOutcome outcome =
        SaveEmployeeRecord(f.DM(), f.context->selection, f.messages, f.clock, 16, controls);
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(f.messages.Texts(),
              std::vector<std::string>{"A data de nascimento precisa ser informada"});

    f.messages.Clear();
    ASSERT_TRUE(f.DM().tblDOM.SetDate("DATANASC", EncodeDate(1995, 7, 6)));
    outcome = SaveEmployeeRecord(f.DM(), f.context->selection, f.messages, f.clock, 16,
                                 EmployeeControls());
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{
                                      "A contratação de menores de 16 anos de idade é proibida por lei"});
    EXPECT_EQ(f.DM().tblDOM.State(), CursorState::Insert);

    f.messages.Clear();
    ASSERT_TRUE(f.DM().tblDOM.SetDate("DATANASC", EncodeDate(1995, 7, 5)));
    outcome = SaveEmployeeRecord(f.DM(), f.context->selection, f.messages, f.clock, 16,
                                 EmployeeControls());
    EXPECT_TRUE(outcome.posted);
    EXPECT_TRUE(f.messages.Texts().empty());
    EXPECT_FALSE(f.DM().tblDOM.UnsavedChanges());
}

TEST_F(EmployeeSaveTest, RequiredMarksComeBeforeTheBirthDate)
{
    Cursor& dom = f.DM().tblDOM;
    ASSERT_TRUE(dom.Insert());
    ASSERT_TRUE(dom.SetText("NOME", "JOSÉ"));
    const RecordSaveOutcome outcome =
        SaveEmployeeRecord(f.DM(), f.context->selection, f.messages, f.clock, 16, EmployeeControls());
    // CTPS, its series and state, NIT, PIS and the mother's name are optional.
    EXPECT_EQ(outcome.emptyRequired,
              (std::vector<std::string>{"SEXO", "NAC", "ESTCIVIL", "CPF", "ENDERECO", "BAIRRO",
                                        "CIDADE", "UF", "CEP", "DATANASC", "NUM_DEP"}));
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{kRequiredFieldsMessage});
}

TEST_F(EmployeeSaveTest, ALockedContractRefusesTheSaveWithTheGuardMessage)
{
    FillEmployee(EncodeDate(1980, 1, 1));
    ASSERT_TRUE(f.DM().tblDOM.Post());
    const int id = f.DM().tblDOM.AsInteger("ID");
    Cursor& termination = f.DM().tblRESCISAO;
    ASSERT_TRUE(termination.Insert());
    ASSERT_TRUE(termination.SetInteger("ID_DOM", id));
    ASSERT_TRUE(termination.SetDate("DATA", EncodeDate(2011, 6, 10)));
    ASSERT_TRUE(termination.SetText("CODMOTIVO", "01"));
    ASSERT_TRUE(termination.Post());
    Selection& s = f.context->selection;
    s.SelectEmployee();
    s.PositionCurrentRows();
    ASSERT_TRUE(f.DM().tblDOM.Edit());
    ASSERT_TRUE(f.DM().tblDOM.SetText("NOME", "MARIA DA SILVA"));

    const RecordSaveOutcome outcome =
        SaveEmployeeRecord(f.DM(), s, f.messages, f.clock, 16, EmployeeControls());
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(f.messages.Texts(),
              std::vector<std::string>{"Este contrato foi rescindido no dia 10/06/2011\n"
                                       "Após essa data, nenhuma alteração nos dados é admitida"});
    EXPECT_EQ(f.DM().tblDOM.State(), CursorState::Edit);
}

}  // namespace
