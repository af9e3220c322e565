#include <gtest/gtest.h>

#include "core/vacations/VacationFixture.h"
#include "vacations/ThirteenthAdvanceQueries.h"

namespace kelvora::test {
namespace {

class ThirteenthAdvanceQueries : public VacationFixture {};

TEST_F(ThirteenthAdvanceQueries, PaidWhenTheYearsRowHasTheFirstInstalmentDate)
{
    Employee(D(15, 3, 2010));
    EXPECT_FALSE(ThirteenthAdvancePaid(*context, 2011));
    AddThirteenth(2010, std::nullopt, Money(), Money::FromReais(500));
    AddThirteenth(2011, D(30, 11, 2011), Money::FromReais(450), std::nullopt);
    EXPECT_FALSE(ThirteenthAdvancePaid(*context, 2010));
    const auto paid = ThirteenthAdvancePaid(*context, 2011);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->text, "Data: 30/11/2011");
    EXPECT_EQ(paid->value, Money::FromReais(450));
    EXPECT_EQ(paid->date, D(30, 11, 2011));
}

TEST_F(ThirteenthAdvanceQueries, AnotherEmployeesInstalmentDoesNotCount)
{
    const int first = Employee(D(15, 3, 2010));
    const int other = AddEmployee("JOANA");
    AddContract(other, D(15, 3, 2010), Money::FromReais(900));
    Select(other);
    AddThirteenth(2011, D(30, 11, 2011), Money::FromReais(450), std::nullopt);
    Select(first);
    EXPECT_FALSE(ThirteenthAdvancePaid(*context, 2011));
}

TEST_F(ThirteenthAdvanceQueries, VacationWithAdvanceOfTheYearExceptTheExcludedOne)
{
    Employee(D(15, 3, 2010));
    SavedVacation(1, D(4, 4, 2011), 30, "N");
    EXPECT_FALSE(VacationWithThirteenthAdvance(*context, 2011, kNoVacationExcluded));
    const int withAdvance = SavedVacation(2, D(2, 5, 2012), 30, "S", Money::FromReais(375));
    EXPECT_FALSE(VacationWithThirteenthAdvance(*context, 2011, kNoVacationExcluded));

    const auto found = VacationWithThirteenthAdvance(*context, 2012, kNoVacationExcluded);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, withAdvance);
    EXPECT_EQ(found->adiant13, Money::FromReais(375));
    EXPECT_EQ(found->text, "Data: 02/05/2012  [Junto com férias]");
    EXPECT_TRUE(VacationWithThirteenthAdvance(*context, 2012, std::nullopt));
    EXPECT_FALSE(VacationWithThirteenthAdvance(*context, 2012, withAdvance));
}

}  // namespace
}  // namespace kelvora::test
