#include "core/occurrences/OccurrenceFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "occurrences/OccurrenceYear.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

class OccurrenceYearTest : public OccurrenceFixture {
protected:
    // Cells 1..31 of a month holding `state`.
    int Cells(int month, int state) const
    {
        int count = 0;
        for (int day = 1; day <= 31; ++day) count += grid.DayState(month, day) == state;
        return count;
    }

    // The days of a month whose cell holds `state`, from..to inclusive, as one check.
    void ExpectRange(int month, int fromDay, int toDay, int state) const
    {
        for (int day = fromDay; day <= toDay; ++day)
            EXPECT_EQ(grid.DayState(month, day), state) << day << "/" << month;
    }

    OccurrenceYear grid{*context};
};

}  // namespace

TEST_F(OccurrenceYearTest, EmptyYearHasOrdinaryDaysAndNoDaysBeyondTheMonthOrBeforeAdmission)
{
    Employee(D(10, 3, 2011));
    grid.BuildOccurrenceYear(2011);
    EXPECT_EQ(grid.Year(), 2011);
    EXPECT_EQ(Cells(1, kNotContractDay), 31);  // before the admission
    ExpectRange(3, 1, 9, kNotContractDay);
    ExpectRange(3, 10, 31, kOrdinaryDay);
    ExpectRange(2, 29, 31, kNotContractDay);
    ExpectRange(4, 31, 31, kNotContractDay);
    EXPECT_EQ(Cells(12, kOrdinaryDay), 31);
    ASSERT_EQ(grid.PeriodList().size(), 1u);
    EXPECT_EQ(grid.PeriodList()[0], "");
    EXPECT_EQ(grid.DayPeriod(5, 5), "");

    grid.BuildOccurrenceYear(2012);  // a later year has no day before the admission
    EXPECT_EQ(Cells(1, kOrdinaryDay), 31);
    EXPECT_EQ(grid.DayState(2, 29), kOrdinaryDay);  // leap year
}

TEST_F(OccurrenceYearTest, OpenLeaveIsDrawnToTodayAndItsEntryHasNoEnd)
{
    Employee(D(1, 2, 2010));
    Add(D(20, 6, 2011), kSicknessBenefit);
    Add(D(1, 3, 2011), kSalaryChange, std::nullopt, Money::FromReais(1200));  // never on the grid
    Add(D(2, 3, 2011), kSalaryAdvance, std::nullopt, Money::FromReais(100));
    grid.BuildOccurrenceYear(2011);
    ExpectRange(6, 20, 30, kSicknessBenefit);
    ExpectRange(6, 31, 31, kSicknessBenefit);  // a period through the month's end marks cell 31 too
    ExpectRange(7, 1, 5, kSicknessBenefit);    // today is 05/07/2011
    EXPECT_EQ(grid.DayState(7, 6), kOrdinaryDay);
    EXPECT_EQ(Cells(3, kOrdinaryDay), 31);
    ASSERT_EQ(grid.PeriodList().size(), 2u);
    EXPECT_EQ(grid.PeriodList()[1], "3120/06/2011 ---?---");
    EXPECT_EQ(grid.PeriodIndex(7, 5), 1);
    EXPECT_EQ(grid.PeriodIndex(7, 6), 0);
}

TEST_F(OccurrenceYearTest, ALeaveFromAnEarlierYearIsMarkedFromFirstJanuaryOnlyTheFirstOne)
{
    Employee(D(1, 6, 2010));
    // A 120-day maternity leave begun in November runs to 14 March; a sickness benefit begun in
    // December (after it) runs further, but only the first leave is carried into the year.
    Add(D(15, 11, 2010), kMaternityLeave, D(14, 3, 2011));
    Add(D(20, 12, 2010), kSicknessBenefit, D(20, 3, 2011));
    grid.BuildOccurrenceYear(2011);
    EXPECT_EQ(Cells(1, kMaternityLeave), 31);
    EXPECT_EQ(Cells(2, kMaternityLeave), 31);  // days 29-31 of February too
    ExpectRange(3, 1, 14, kMaternityLeave);
    ExpectRange(3, 15, 31, kOrdinaryDay);
    ASSERT_EQ(grid.PeriodList().size(), 2u);
    EXPECT_EQ(grid.PeriodList()[1], "2115/11/201014/03/2011");  // its own start, not 1 January
}

TEST_F(OccurrenceYearTest, ALeaveDatedBeforeTheAdmissionIsNotCarriedIntoTheYear)
{
    Employee(D(10, 12, 2010));
    Add(D(1, 12, 2010), kSicknessBenefit, D(31, 1, 2011));   // before the admission: skipped
    Add(D(15, 12, 2010), kMedicalCertificate, D(3, 1, 2011));  // the first one after it
    grid.BuildOccurrenceYear(2011);
    ExpectRange(1, 1, 3, kMedicalCertificate);
    ExpectRange(1, 4, 31, kOrdinaryDay);
}

TEST_F(OccurrenceYearTest, ALeaveIntoALaterYearStopsAtThirtyFirstDecember)
{
    Employee(D(1, 2, 2010));
    Add(D(1, 12, 2010), kSicknessBenefit, D(10, 2, 2011));
    grid.BuildOccurrenceYear(2010);
    ExpectRange(12, 1, 31, kSicknessBenefit);
    EXPECT_EQ(Cells(11, kOrdinaryDay), 30);
    grid.BuildOccurrenceYear(2011);
    EXPECT_EQ(Cells(1, kSicknessBenefit), 31);
    ExpectRange(2, 1, 10, kSicknessBenefit);
    ExpectRange(2, 11, 28, kOrdinaryDay);
}

TEST_F(OccurrenceYearTest, LaterRowsOverwriteEarlierOnesAndTwoAbsencesOnOneDayAreOneDay)
{
    Employee(D(1, 2, 2010));
    Add(D(4, 4, 2011), kMedicalCertificate, D(8, 4, 2011));
    Add(D(6, 4, 2011), kVacation, D(10, 4, 2011), Money(), 3);
    Add(D(20, 4, 2011), kUnjustifiedAbsence, D(20, 4, 2011));
    Add(D(20, 4, 2011), kUnjustifiedAbsence, D(20, 4, 2011));
    Add(D(22, 4, 2011), kUnjustifiedAbsence);  // no end: the day itself
    const MonthOccurrenceCounts april = grid.MonthOccurrenceSummary(2011, 4);
    ExpectRange(4, 4, 5, kMedicalCertificate);
    ExpectRange(4, 6, 10, kVacation);
    EXPECT_EQ(april.medicalCertificateDays, 2);
    EXPECT_EQ(april.absenceDays, 2);
    EXPECT_EQ(april.ordinaryDays, 30 - 7 - 2);
    EXPECT_EQ(april.maternityDays, 0);
    EXPECT_TRUE(april.hasLeave);
    // A second absence on an absent day is not an absence inside a leave.
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceYearTest, MonthSummaryCountsOnlyTheMonthsRealDays)
{
    Employee(D(1, 2, 2010));
    Add(D(20, 2, 2011), kMaternityLeave, D(10, 4, 2011));  // marks cells 29-31 of February
    Add(D(1, 5, 2011), kSicknessBenefit, D(31, 5, 2011));
    const MonthOccurrenceCounts february = grid.MonthOccurrenceSummary(2011, 2);
    EXPECT_EQ(february.ordinaryDays, 19);
    EXPECT_EQ(february.maternityDays, 9);  // 20..28, not the cells 29-31
    EXPECT_TRUE(february.hasLeave);

    const MonthOccurrenceCounts may = grid.MonthOccurrenceSummary(2011, 5);
    EXPECT_EQ(may.ordinaryDays, 0);  // sickness benefit is counted in none of the four
    EXPECT_EQ(may.maternityDays + may.medicalCertificateDays + may.absenceDays, 0);
    EXPECT_TRUE(may.hasLeave);

    const MonthOccurrenceCounts may2010 = grid.MonthOccurrenceSummary(2010, 5);
    EXPECT_EQ(may2010.ordinaryDays, 31);
    EXPECT_FALSE(may2010.hasLeave);
}

TEST_F(OccurrenceYearTest, AbsenceBeforeTheAdmissionStaysOffTheGrid)
{
    Employee(D(10, 3, 2011));
    Add(D(5, 3, 2011), kUnjustifiedAbsence, D(5, 3, 2011));
    const MonthOccurrenceCounts march = grid.MonthOccurrenceSummary(2011, 3);
    EXPECT_EQ(grid.DayState(3, 5), kNotContractDay);
    EXPECT_EQ(march.ordinaryDays, 22);
    EXPECT_EQ(march.absenceDays, 0);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(OccurrenceYearTest, AbsenceInsideALeaveIsReportedAtEveryBuild)
{
    Employee(D(1, 2, 2010));
    Add(D(4, 4, 2011), kMedicalCertificate, D(6, 4, 2011));
    Add(D(5, 4, 2011), kUnjustifiedAbsence, D(5, 4, 2011));
    Add(D(7, 4, 2011), kUnjustifiedAbsence, D(7, 4, 2011));  // after the leave: not reported
    grid.BuildOccurrenceYear(2011);
    const std::string text = "Registros de faltas dentro de períodos de afastamento!\n"
                             "Número de faltas nessa situação: 1";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{text});
    EXPECT_EQ(grid.DayState(4, 5), kUnjustifiedAbsence);  // the data is left as it is
    grid.BuildOccurrenceYear(2011);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{text, text}));
    grid.BuildOccurrenceYear(2010);
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(OccurrenceYearTest, OtherEmployeesOccurrencesAreNotDrawn)
{
    const int other = AddEmployee("JOANA");
    Employee(D(1, 2, 2010));
    Add(D(4, 4, 2011), kSicknessBenefit, D(30, 4, 2011), std::nullopt, std::nullopt, other);
    grid.BuildOccurrenceYear(2011);
    EXPECT_EQ(Cells(4, kOrdinaryDay), 30);
}

// The months of the thirteenth salary (year 2011, asked in December).
struct ThirteenthCase {
    const char* name;
    DateTime admission;
    std::vector<std::tuple<DateTime, int, DateTime>> occurrences;  // start, type, end
    int months;
    int monthsWithMaternity;
};

class ThirteenthMonthsTest : public OccurrenceYearTest,
                             public ::testing::WithParamInterface<ThirteenthCase> {};

TEST_P(ThirteenthMonthsTest, CountsMonthsWithFifteenCountedCells)
{
    const ThirteenthCase& c = GetParam();
    clock.Set(D(15, 12, 2011));
    Employee(c.admission);
    for (const auto& [start, type, end] : c.occurrences) Add(start, type, end);
    const ThirteenthMonthCount count = grid.ThirteenthMonths(2011);
    EXPECT_EQ(count.months, c.months);
    EXPECT_EQ(count.monthsWithMaternity, c.monthsWithMaternity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThirteenthMonthsTest,
    ::testing::Values(
        ThirteenthCase{"NoOccurrencesAdmittedBefore", D(1, 6, 2009), {}, 12, 12},
        ThirteenthCase{"Admitted17MarchCountsMarch", D(17, 3, 2011), {}, 10, 10},
        ThirteenthCase{"Admitted18MarchDoesNot", D(18, 3, 2011), {}, 9, 9},
        ThirteenthCase{"MaternityMayToAugust", D(1, 6, 2009),
                       {{D(1, 5, 2011), kMaternityLeave, D(31, 8, 2011)}}, 8, 12},
        ThirteenthCase{"SicknessBenefitWholeJune", D(1, 6, 2009),
                       {{D(1, 6, 2011), kSicknessBenefit, D(30, 6, 2011)}}, 11, 11},
        ThirteenthCase{"MedicalCertificateAndAbsenceStillCount", D(1, 6, 2009),
                       {{D(1, 6, 2011), kMedicalCertificate, D(30, 6, 2011)},
                        {D(5, 7, 2011), kUnjustifiedAbsence, D(5, 7, 2011)}}, 12, 12},
        // Sickness 1..17 June leaves 13 counted days: June does not count.
        ThirteenthCase{"SicknessBenefitMostOfJune", D(1, 6, 2009),
                       {{D(1, 6, 2011), kSicknessBenefit, D(17, 6, 2011)}}, 11, 11},
        // A vacation from 15 February marks cells 15..31: 17 cells, so February counts although
        // only 14 of them are real days (the other 14 are sickness benefit).
        ThirteenthCase{"VacationThroughFebruaryEndMarksCells29To31", D(1, 6, 2009),
                       {{D(1, 2, 2011), kSicknessBenefit, D(14, 2, 2011)},
                        {D(15, 2, 2011), kVacation, D(16, 3, 2011)}}, 12, 12},
        ThirteenthCase{"AdmittedAfterTheYear", D(10, 1, 2012), {}, 0, 0}),
    [](const ::testing::TestParamInfo<ThirteenthCase>& info) { return std::string(info.param.name); });
