#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceRegistration.h"
#include "occurrences/OccurrenceTypes.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class OccurrenceRegistrationTest : public OccurrenceFixture {
protected:
    OccurrenceRegistrationTest() { Employee(D(1, 2, 2010)); }
};

const char* const kDeleteQuestion = "DESEJA REALMENTE EXCLUIR ESTE REGISTRO?";

}  // namespace

TEST_F(OccurrenceRegistrationTest, ConfirmedLeaveEndsAfterItsDaysAndIsWrittenAsAfastamento)
{
    EXPECT_EQ(ConfirmLeave(*context, D(1, 3, 2011), kMaternityLeave, "120"), RegistrationOutcome::CloseOk);
    EXPECT_EQ(ConfirmLeave(*context, D(5, 7, 2011), kMedicalCertificate, "1"), RegistrationOutcome::CloseOk);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"21 01/03/2011 28/06/2011", "32 05/07/2011 05/07/2011"}));
    Cursor& rows = context->DM.tblOCORRENCIAS;
    rows.First();
    EXPECT_EQ(rows.AsText("DESCRICAO"), "Afastamento");
    EXPECT_EQ(rows.AsInteger("ID_DOM"), context->selection.CurrentEmployee);
    EXPECT_TRUE(rows.IsNull("VALOR"));
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceRegistrationTest, OverlapIsReportedWithTheUpperCaseNameAndNothingIsWritten)
{
    Add(D(28, 6, 2011), kUnjustifiedAbsence, D(28, 6, 2011));
    EXPECT_EQ(ConfirmLeave(*context, D(1, 3, 2011), kMaternityLeave, "120"), RegistrationOutcome::StayOpen);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Já existe uma ocorrência do tipo\nFALTA NÃO JUSTIFICADA\nno dia 28/06/2011"});
    EXPECT_EQ(Rows().size(), 1u);

    messages.Clear();
    Add(D(1, 2, 2011), kVacation, D(2, 3, 2011), Money(), 4);
    EXPECT_EQ(ConfirmLeave(*context, D(1, 3, 2011), kSicknessBenefit, "3"), RegistrationOutcome::StayOpen);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Já existe uma ocorrência do tipo\nFÉRIAS\nno dia 01/03/2011"});
}

TEST_F(OccurrenceRegistrationTest, EnterBeforeChoosingATypeDoesNothing)
{
    EXPECT_EQ(ConfirmLeave(*context, D(1, 3, 2011), 0, "10"), RegistrationOutcome::StayOpen);
    EXPECT_EQ(ConfirmLeave(*context, D(1, 3, 2011), kUnjustifiedAbsence, "10"), RegistrationOutcome::StayOpen);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceRegistrationTest, AbsenceIsAppendedWithoutOverlapCheckEvenTwiceOnADay)
{
    Add(D(1, 3, 2011), kSicknessBenefit, D(30, 3, 2011));
    EXPECT_EQ(RegisterAbsence(*context, D(10, 3, 2011)), RegistrationOutcome::CloseOk);
    EXPECT_EQ(RegisterAbsence(*context, D(10, 3, 2011)), RegistrationOutcome::CloseOk);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"31 01/03/2011 30/03/2011", "60 10/03/2011 10/03/2011",
                                                "60 10/03/2011 10/03/2011"}));
    Cursor& rows = context->DM.tblOCORRENCIAS;
    rows.Last();
    EXPECT_EQ(rows.AsText("DESCRICAO"), "Falta não justificada");
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceRegistrationTest, DeletingAPeriodOffersEveryRowStartingThatDay)
{
    Add(D(10, 3, 2011), kMedicalCertificate, D(12, 3, 2011));
    Add(D(10, 3, 2011), kUnjustifiedAbsence, D(10, 3, 2011));
    Add(D(11, 3, 2011), kUnjustifiedAbsence, D(11, 3, 2011));
    messages.QueueAnswer(kAnswerYes);
    messages.QueueAnswer(kAnswerYes);
    const PeriodDeletion deletion = DeleteOccurrencesOfPeriod(*context, "3210/03/201112/03/2011");
    EXPECT_EQ(deletion.outcome, RegistrationOutcome::CloseOk);
    EXPECT_EQ(deletion.deleted, 2);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kDeleteQuestion, kDeleteQuestion}));
    EXPECT_EQ(Rows(), std::vector<std::string>{"60 11/03/2011 11/03/2011"});
}

TEST_F(OccurrenceRegistrationTest, DeletingAPeriodNeverTakesSalaryChangesAdvancesOrVacations)
{
    // The map shows only leaves and absences; a salary change, an advance or a vacation dated the
    // same day is not what the user asked to delete, whichever period is deleted.
    const struct {
        int type;
        const char* period;
    } cases[] = {{kMedicalCertificate, "3210/03/201112/03/2011"},
                 {kSicknessBenefit, "3110/03/2011 ---?---"},
                 {kUnjustifiedAbsence, "6010/03/201110/03/2011"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        const int id = Employee(D(1, 2, 2010), Money::FromReais(1000), "Feminino",
                                "MARIA " + std::to_string(c.type));
        Add(D(10, 3, 2011), kSalaryChange, std::nullopt, Money::FromReais(1200));
        Add(D(10, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(300));
        Add(D(10, 3, 2011), kVacation, D(8, 4, 2011), Money(), 7);
        if (c.type == kSicknessBenefit) Add(D(10, 3, 2011), c.type);
        else Add(D(10, 3, 2011), c.type, D(c.type == kUnjustifiedAbsence ? 10 : 12, 3, 2011));
        messages.Clear();
        messages.QueueAnswer(kAnswerYes);

        const PeriodDeletion deletion = DeleteOccurrencesOfPeriod(*context, c.period);
        EXPECT_EQ(deletion.outcome, RegistrationOutcome::CloseOk);
        EXPECT_EQ(deletion.deleted, 1);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kDeleteQuestion});
        EXPECT_EQ(Rows(), (std::vector<std::string>{"70 10/03/2011 ", "80 10/03/2011 ",
                                                    "91 10/03/2011 08/04/2011"}));
        EXPECT_EQ(context->selection.CurrentEmployee, id);
    }
}

TEST_F(OccurrenceRegistrationTest, ANaoStopsTheDeletionAndKeepsTheWindowOpen)
{
    Add(D(10, 3, 2011), kMedicalCertificate, D(12, 3, 2011));
    Add(D(10, 3, 2011), kUnjustifiedAbsence, D(10, 3, 2011));
    messages.QueueAnswer(kAnswerYes);
    messages.QueueAnswer(kAnswerNo);
    const PeriodDeletion deletion = DeleteOccurrencesOfPeriod(*context, "3210/03/201112/03/2011");
    EXPECT_EQ(deletion.outcome, RegistrationOutcome::StayOpen);
    EXPECT_EQ(deletion.deleted, 1);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(messages.Unanswered(), 0);
}

TEST_F(OccurrenceRegistrationTest, ClosingWritesTheTableFile)
{
    ASSERT_EQ(RegisterAbsence(*context, D(10, 3, 2011)), RegistrationOutcome::CloseOk);
    EXPECT_TRUE(context->DM.tblOCORRENCIAS.UnsavedChanges());
    CloseOccurrenceRegistration(*context);
    EXPECT_FALSE(context->DM.tblOCORRENCIAS.UnsavedChanges());
    Cursor reader;
    reader.SetFileName(context->DM.tblOCORRENCIAS.FileName());
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.RecordCount(), 1);
}

TEST(OccurrenceRegistrationRules, LeaveChoicesDaysAndButtons)
{
    const auto maternity = LeaveChoiceFor(kMaternityLeave);
    ASSERT_TRUE(maternity);
    EXPECT_EQ(maternity->label, "Licença maternidade");
    EXPECT_EQ(maternity->maxDays, 240);
    EXPECT_EQ(maternity->proposedDays, 120);
    const auto sickness = LeaveChoiceFor(kSicknessBenefit);
    ASSERT_TRUE(sickness);
    EXPECT_EQ(sickness->label, "Auxílio-doença");
    EXPECT_EQ(sickness->maxDays, 7300);
    EXPECT_EQ(sickness->proposedDays, 30);
    const auto certificate = LeaveChoiceFor(kMedicalCertificate);
    ASSERT_TRUE(certificate);
    EXPECT_EQ(certificate->label, "Atestado médico");
    EXPECT_EQ(certificate->maxDays, 15);
    EXPECT_EQ(certificate->proposedDays, 1);
    EXPECT_FALSE(LeaveChoiceFor(kUnjustifiedAbsence));
    EXPECT_FALSE(LeaveChoiceFor(kVacation));

    const struct {
        const char* text;
        int days;
    } cases[] = {{"10", 10}, {" 7 ", 7}, {"abc", 5}, {"", 5}, {"3x", 5}, {"0", 1}, {"-4", 1}, {"16", 15}};
    for (const auto& c : cases) EXPECT_EQ(LeaveDays(c.text, *certificate), c.days) << c.text;
    EXPECT_EQ(LeaveDays("240", *maternity), 240);
    EXPECT_EQ(LeaveEndDate(D(1, 3, 2011), 1), D(1, 3, 2011));
    EXPECT_EQ(LeaveEndDate(D(1, 3, 2011), 120), D(28, 6, 2011));

    EXPECT_FALSE(MaternityLeaveEnabled("Masculino"));
    EXPECT_FALSE(MaternityLeaveEnabled("M"));
    EXPECT_TRUE(MaternityLeaveEnabled("Feminino"));
    EXPECT_TRUE(MaternityLeaveEnabled(""));

    EXPECT_FALSE(DeleteOccurrenceVisible(kNotContractDay));
    EXPECT_FALSE(DeleteOccurrenceVisible(kOrdinaryDay));
    EXPECT_TRUE(DeleteOccurrenceVisible(kUnjustifiedAbsence));
    EXPECT_TRUE(DeleteOccurrenceVisible(kMaternityLeave));
}

TEST(OccurrenceTypeNames, NamesOfEveryCode)
{
    const struct {
        int type;
        const char* name;
        const char* display;
    } cases[] = {{21, "Licença maternidade", "Licença Maternidade"},
                 {31, "Auxílio doença", "Auxílio Doença"},
                 {32, "Atestado médico", "Atestado médico"},
                 {60, "Falta não justificada", "Falta não justificada"},
                 {91, "Férias", "Férias"},
                 {70, "--?\?--", ""},
                 {80, "--?\?--", ""},
                 {1, "--?\?--", ""},
                 {-1, "--?\?--", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(OccurrenceTypeName(c.type), c.name) << c.type;
        EXPECT_EQ(OccurrenceDisplayName(c.type), c.display) << c.type;
    }
}

TEST_F(OccurrenceRegistrationTest, ViewOnActivationFollowsTheDayAndTheEmployee)
{
    RegistrationRequest request{D(5, 7, 2011), kSicknessBenefit, "Auxílio Doença", "3120/06/2011 ---?---"};
    RegistrationView view = RegistrationViewFor(*context, request);
    EXPECT_EQ(view.date, "05/07/2011");
    EXPECT_EQ(view.occurrence, "Auxílio Doença");
    EXPECT_TRUE(view.deleteVisible);
    EXPECT_TRUE(view.maternityEnabled);

    Employee(D(1, 2, 2010), Money::FromReais(1000), "Masculino", "JOÃO");
    view = RegistrationViewFor(*context, {D(4, 7, 2011), kOrdinaryDay, "", ""});
    EXPECT_EQ(view.occurrence, "");
    EXPECT_FALSE(view.deleteVisible);
    EXPECT_FALSE(view.maternityEnabled);
}
