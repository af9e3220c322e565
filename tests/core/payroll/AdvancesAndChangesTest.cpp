#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/ValueOccurrence.h"
#include "payroll/AdvancesAndChanges.h"
#include "payroll/SalaryChangeCard.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class AdvancesAndChangesTest : public OccurrenceFixture {
protected:
    AdvancesAndChangesTest() { Employee(D(1, 2, 2010), Money::FromReais(1000)); }

    Cursor& rows = context->DM.tblOCORRENCIAS;

    // "Nova alteração" / "Registrar adiantamento" with an amount typed in the value window.
    ValueConclusion New(AltSalMode mode, const std::string& date, const std::string& amount)
    {
        EXPECT_TRUE(BeginNewValueOccurrence(*context, mode));
        EXPECT_TRUE(rows.SetFieldText("DATA", date));
        EXPECT_TRUE(rows.SetFieldText("VALOR", amount));
        const ValueConclusion conclusion = ConcludeValueOccurrence(*context);
        FinishValueOccurrence(*context);
        return conclusion;
    }
};

}  // namespace

TEST(AltSalModes, EachModeListsItsTypeAndShowsItsButtons)
{
    EXPECT_EQ(AltSalModeFromText("ALT"), AltSalMode::SalaryChanges);
    EXPECT_EQ(AltSalModeFromText("ADN"), AltSalMode::Advances);
    EXPECT_EQ(AltSalModeFromText(""), AltSalMode::Advances);

    const AltSalModeLook changes = AltSalLook(AltSalMode::SalaryChanges);
    EXPECT_EQ(changes.type, 70);
    EXPECT_EQ(changes.type, 'F');
    EXPECT_EQ(changes.dialogTitle, "REGISTRO DE ALTERAÇÃO SALARIAL");
    EXPECT_EQ(changes.valueCaption, "Novo salário:");
    EXPECT_EQ(changes.newCaption, "Nova alteração");
    EXPECT_TRUE(changes.workCardVisible);
    EXPECT_FALSE(changes.receiptVisible);

    const AltSalModeLook advances = AltSalLook(AltSalMode::Advances);
    EXPECT_EQ(advances.type, 80);
    EXPECT_EQ(advances.type, 'P');
    EXPECT_EQ(advances.dialogTitle, "ADIANTAMENTO SALARIAL [VALE]");
    EXPECT_EQ(advances.valueCaption, "Valor do adiantamento:");
    EXPECT_EQ(advances.newCaption, "Registrar adiantamento");
    EXPECT_FALSE(advances.workCardVisible);
    EXPECT_TRUE(advances.receiptVisible);
}

TEST_F(AdvancesAndChangesTest, ANewChangeIsStoredWrittenAndRaisesTheCurrentSalary)
{
    EXPECT_EQ(AltSalCaption(*context), "EMPREGADA: MARIA");
    AltSalPanels before = ReadAltSalPanels(*context);
    EXPECT_EQ(before.admission, "01/02/2010");
    EXPECT_EQ(before.initialSalary, "1.000,00");
    EXPECT_EQ(before.currentSalary, "1.000,00");

    ShowAltSalList(*context, AltSalMode::SalaryChanges);
    ASSERT_TRUE(BeginNewValueOccurrence(*context, AltSalMode::SalaryChanges));
    EXPECT_EQ(rows.AsDate("DATA"), D(5, 7, 2011));  // today
    EXPECT_EQ(rows.AsInteger("TIPO"), kSalaryChange);
    EXPECT_EQ(rows.AsInteger("ID_DOM"), context->selection.CurrentEmployee);
    ASSERT_TRUE(rows.SetFieldText("VALOR", "1.250,00"));
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::Stored);
    FinishValueOccurrence(*context);
    EXPECT_FALSE(rows.UnsavedChanges());

    AltSalPanels after = ReadAltSalPanels(*context);
    EXPECT_EQ(after.initialSalary, "1.000,00");
    EXPECT_EQ(after.currentSalary, "1.250,00");
    EXPECT_EQ(rows.RecordCount(), 1);
    EXPECT_TRUE(AltSalDocumentButtonsEnabled(rows));

    // The list of the other mode does not show it.
    ShowAltSalList(*context, AltSalMode::Advances);
    EXPECT_TRUE(rows.IsEmpty());
    EXPECT_FALSE(AltSalDocumentButtonsEnabled(rows));
}

TEST_F(AdvancesAndChangesTest, AZeroAdvanceNeverCreatesAnOccurrence)
{
    ShowAltSalList(*context, AltSalMode::Advances);
    EXPECT_EQ(New(AltSalMode::Advances, "05/07/2011", "0"), ValueConclusion::Discarded);
    EXPECT_TRUE(rows.IsEmpty());
    EXPECT_EQ(New(AltSalMode::Advances, "04/07/2011", "80,00"), ValueConclusion::Stored);
    EXPECT_EQ(Rows(), std::vector<std::string>{"80 04/07/2011 "});
    Cursor reader;  // what the file holds
    reader.SetFileName(rows.FileName());
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.RecordCount(), 1);
}

TEST_F(AdvancesAndChangesTest, EditAndDeleteGoThroughTheGuardAndTheConfirmation)
{
    ShowAltSalList(*context, AltSalMode::SalaryChanges);
    ASSERT_EQ(New(AltSalMode::SalaryChanges, "01/03/2011", "1.100,00"), ValueConclusion::Stored);
    ASSERT_TRUE(BeginEditValueOccurrence(*context));
    ASSERT_TRUE(rows.SetFieldText("VALOR", "1.150,00"));
    EXPECT_FALSE(AltSalDocumentButtonsEnabled(rows));  // while editing
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::Stored);
    FinishValueOccurrence(*context);
    EXPECT_EQ(ReadAltSalPanels(*context).currentSalary, "1.150,00");

    messages.QueueAnswer(kAnswerNo);
    EXPECT_FALSE(DeleteValueOccurrence(*context));
    EXPECT_EQ(rows.RecordCount(), 1);
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(DeleteValueOccurrence(*context));
    EXPECT_TRUE(rows.IsEmpty());
    EXPECT_EQ(ReadAltSalPanels(*context).currentSalary, "1.000,00");  // read back from the file
    EXPECT_FALSE(DeleteValueOccurrence(*context));                      // nothing left: no question
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(AdvancesAndChangesTest, ALockedContractRefusesNewEditAndDelete)
{
    ShowAltSalList(*context, AltSalMode::Advances);
    ASSERT_EQ(New(AltSalMode::Advances, "01/03/2011", "50"), ValueConclusion::Stored);
    AddTermination(D(10, 6, 2011), "12");
    messages.Clear();
    EXPECT_FALSE(BeginNewValueOccurrence(*context, AltSalMode::Advances));
    EXPECT_FALSE(BeginEditValueOccurrence(*context));
    EXPECT_FALSE(DeleteValueOccurrence(*context));
    EXPECT_EQ(rows.State(), CursorState::Browse);
    EXPECT_EQ(rows.RecordCount(), 1);
    const std::string locked = "Este contrato foi rescindido no dia 10/06/2011\n"
                               "Após essa data, nenhuma alteração nos dados é admitida";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{locked, locked, locked}));
}

TEST_F(AdvancesAndChangesTest, WorkCardGetsTheSelectedChangeUnlessItIsZero)
{
    ShowAltSalList(*context, AltSalMode::SalaryChanges);
    EXPECT_FALSE(SalaryChangeForWorkCard(*context));  // nothing selected
    ASSERT_EQ(New(AltSalMode::SalaryChanges, "20/03/2011", "1.234,56"), ValueConclusion::Stored);
    const auto change = SalaryChangeForWorkCard(*context);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->date, D(20, 3, 2011));
    EXPECT_EQ(change->amount, Money::FromCents(123456));

    const std::vector<SalaryChangeCardText> texts = SalaryChangeCardTexts(
        change->date, change->amount, "5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO");
    const std::vector<std::tuple<int, int, std::string>> expected = {
        {121, 95, "20"}, {162, 95, "03"}, {204, 95, "2011"}, {303, 96, "R$ 1.234,56"},
        {110, 118, "COZINHEIRO(A) NO SERVIÇO DOMÉSTICO"}, {69, 141, "5132-10"},
        {287, 141, " reajuste salarial"}};
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, std::get<0>(expected[i])) << i;
        EXPECT_EQ(texts[i].y, std::get<1>(expected[i])) << i;
        EXPECT_EQ(texts[i].text, std::get<2>(expected[i])) << i;
    }
    // A short occupation gives short texts, not a failure.
    const auto shortTexts = SalaryChangeCardTexts(change->date, change->amount, "ÁB");
    EXPECT_EQ(shortTexts[4].text, "");
    EXPECT_EQ(shortTexts[5].text, "ÁB");
}
