#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceOverlap.h"
#include "occurrences/OccurrenceTypes.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

struct OverlapCase {
    const char* name;
    DateTime start;
    DateTime end;
    std::optional<int> excludedVacation;  // none: no vacation excluded
    bool found;
    DateTime firstSharedDay;
    int type;
};

class OccurrenceOverlapTest : public OccurrenceFixture,
                              public ::testing::WithParamInterface<OverlapCase> {
protected:
    OccurrenceOverlapTest()
    {
        const int other = AddEmployee("JOANA");
        Employee(D(1, 2, 2010));
        Add(D(10, 3, 2011), kUnjustifiedAbsence, D(10, 3, 2011));
        Add(D(20, 3, 2011), kMedicalCertificate);  // no end: one day
        Add(D(1, 4, 2011), kSalaryChange, std::nullopt, Money::FromReais(1100));
        Add(D(2, 4, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(100));
        Add(D(1, 8, 2011), kVacation, D(30, 8, 2011), Money(), 7);
        Add(D(1, 5, 2011), kSicknessBenefit, D(31, 5, 2011), std::nullopt, std::nullopt, other);
    }
};

}  // namespace

TEST_P(OccurrenceOverlapTest, FindsTheFirstSharedDayOfTheFirstOverlap)
{
    const OverlapCase& c = GetParam();
    const OccurrenceOverlap overlap = FindOccurrenceOverlap(*context, c.start, c.end, c.excludedVacation);
    EXPECT_EQ(overlap.found, c.found);
    EXPECT_EQ(overlap.firstSharedDay, c.firstSharedDay);
    EXPECT_EQ(overlap.type, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OccurrenceOverlapTest,
    ::testing::Values(
        OverlapCase{"TouchesAnAbsenceOnItsLastDay", D(1, 3, 2011), D(10, 3, 2011), kNoExcludedVacation,
                    true, D(10, 3, 2011), kUnjustifiedAbsence},
        OverlapCase{"StartsOnTheAbsence", D(10, 3, 2011), D(15, 3, 2011), kNoExcludedVacation,
                    true, D(10, 3, 2011), kUnjustifiedAbsence},
        OverlapCase{"BetweenOccurrences", D(11, 3, 2011), D(19, 3, 2011), kNoExcludedVacation,
                    false, 0, -1},
        OverlapCase{"OpenCertificateIsItsDayOnly", D(21, 3, 2011), D(25, 3, 2011), kNoExcludedVacation,
                    false, 0, -1},
        OverlapCase{"ValueOccurrencesNeverOverlap", D(1, 4, 2011), D(30, 4, 2011), kNoExcludedVacation,
                    false, 0, -1},
        OverlapCase{"OtherEmployeesLeaveIsIgnored", D(1, 5, 2011), D(31, 5, 2011), kNoExcludedVacation,
                    false, 0, -1},
        OverlapCase{"VacationOfAnotherRecord", D(25, 7, 2011), D(5, 8, 2011), 3,
                    true, D(1, 8, 2011), kVacation},
        OverlapCase{"TheVacationsOwnOccurrenceIsExcluded", D(25, 7, 2011), D(5, 8, 2011), 7,
                    false, 0, -1},
        OverlapCase{"EarliestRowWins", D(1, 1, 2011), D(31, 12, 2011), kNoExcludedVacation,
                    true, D(10, 3, 2011), kUnjustifiedAbsence}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });
