#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/SumAdvancesAndAbsences.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class SumAdvancesAndAbsencesTest : public OccurrenceFixture {};

}  // namespace

TEST_F(SumAdvancesAndAbsencesTest, SumsTheMonthsAdvancesAndCountsItsAbsenceRecords)
{
    const int other = AddEmployee("JOANA");
    Employee(D(1, 2, 2010));
    Add(D(1, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromCents(10050));
    Add(D(31, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(200));
    Add(D(1, 4, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(999));       // next month
    Add(D(15, 3, 2010), kSalaryAdvance, std::nullopt, Money::FromReais(999));      // a year before
    Add(D(15, 3, 2011), kSalaryChange, std::nullopt, Money::FromReais(1500));      // not an advance
    Add(D(10, 3, 2011), kUnjustifiedAbsence, D(10, 3, 2011));
    Add(D(10, 3, 2011), kUnjustifiedAbsence, D(10, 3, 2011));  // a second record of the same day
    Add(D(20, 3, 2011), kMedicalCertificate, D(21, 3, 2011));
    Add(D(5, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(999), std::nullopt, other);
    Add(D(6, 3, 2011), kUnjustifiedAbsence, D(6, 3, 2011), std::nullopt, std::nullopt, other);
    context->selection.FilterOccurrences(kSalaryAdvance);  // whatever filter a window left

    const AdvancesAndAbsences march = SumAdvancesAndAbsences(*context, 3, 2011);
    EXPECT_EQ(march.advances, Money::FromCents(30050));
    EXPECT_EQ(march.absences, 2);

    const AdvancesAndAbsences may = SumAdvancesAndAbsences(*context, 5, 2011);
    EXPECT_EQ(may.advances, Money());
    EXPECT_EQ(may.absences, 0);
}
