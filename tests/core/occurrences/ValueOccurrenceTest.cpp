#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/ValueOccurrence.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class ValueOccurrenceTest : public OccurrenceFixture {
protected:
    ValueOccurrenceTest() { Employee(D(1, 2, 2010)); }

    Cursor& rows = context->DM.tblOCORRENCIAS;

    void NewAdvance(const std::string& amountText)
    {
        ASSERT_TRUE(rows.Insert());
        ASSERT_TRUE(rows.SetInteger("ID_DOM", context->selection.CurrentEmployee));
        ASSERT_TRUE(rows.SetDate("DATA", D(5, 7, 2011)));
        ASSERT_TRUE(rows.SetInteger("TIPO", kSalaryAdvance));
        ASSERT_TRUE(rows.SetFieldText("VALOR", amountText));
    }
};

}  // namespace

TEST_F(ValueOccurrenceTest, AZeroOrEmptyAmountIsNeverStored)
{
    for (const char* amount : {"0", "0,00", ""}) {
        NewAdvance(amount);
        EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::Discarded) << amount;
        EXPECT_EQ(rows.State(), CursorState::Browse);
    }
    EXPECT_TRUE(Rows().empty());

    NewAdvance("150,50");
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::Stored);
    ASSERT_TRUE(rows.Edit());
    ASSERT_TRUE(rows.SetFieldText("VALOR", "0"));
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::Discarded);
    EXPECT_EQ(rows.AsMoney("VALOR"), Money::FromCents(15050));  // the edit was dropped
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::Unchanged);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(ValueOccurrenceTest, NegativeAmountOrMissingDateKeepsTheRowInEdit)
{
    NewAdvance("-10");
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::KeepOpen);
    EXPECT_EQ(rows.State(), CursorState::Insert);
    ASSERT_TRUE(rows.SetFieldText("VALOR", "10"));
    ASSERT_TRUE(rows.SetNull("DATA"));
    EXPECT_EQ(ConcludeValueOccurrence(*context), ValueConclusion::KeepOpen);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Valor inválido", "Informe a data."}));
    CancelValueOccurrence(*context);
    EXPECT_EQ(rows.State(), CursorState::Browse);
    EXPECT_TRUE(Rows().empty());
}
