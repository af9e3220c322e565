#include <gtest/gtest.h>

#include "payroll/MonthStrip.h"

using namespace kelvora;

namespace {

MonthIndex Month(int month, int year) { return MonthIndex::Of(year, month); }

// A strip activated on 05/07/2011.
MonthStrip Activated(DateTime admission)
{
    MonthStrip strip;
    strip.Activate(EncodeDate(2011, 7, 5), admission);
    return strip;
}

}  // namespace

TEST(MonthStrip, ActivationSelectsTheCurrentMonthFiveButtonsIn)
{
    const MonthStrip strip = Activated(EncodeDate(2009, 2, 10));
    EXPECT_EQ(strip.Selected(), Month(7, 2011));
    EXPECT_EQ(strip.SelectedButton(), 5);
    EXPECT_EQ(strip.ButtonText(0), "02/2011");
    EXPECT_EQ(strip.ButtonText(11), "01/2012");
    EXPECT_TRUE(strip.ButtonEnabled(5));
    EXPECT_FALSE(strip.ButtonEnabled(6));  // August 2011 is still to come
}

TEST(MonthStrip, TheStripNeverStartsBeforeTheAdmission)
{
    MonthStrip strip = Activated(EncodeDate(2011, 4, 10));
    EXPECT_EQ(strip.ButtonText(0), "04/2011");
    EXPECT_EQ(strip.SelectedButton(), 3);
    EXPECT_FALSE(strip.ShiftTarget(-1).has_value());
    strip.MoveTo({Month(4, 2011), Month(4, 2011)});
    EXPECT_FALSE(strip.StepTarget(-1).has_value());
}

TEST(MonthStrip, ALaterActivationKeepsTheSelection)
{
    MonthStrip strip = Activated(EncodeDate(2009, 2, 10));
    strip.MoveTo({Month(1, 2010), Month(3, 2010)});
    strip.Activate(EncodeDate(2011, 7, 6), EncodeDate(2009, 2, 10));
    EXPECT_EQ(strip.Selected(), Month(3, 2010));
    EXPECT_EQ(strip.ButtonText(0), "10/2009");
}

TEST(MonthStrip, OneStepMovesTheSelectionAndShiftsTheStripAtItsEnds)
{
    MonthStrip strip = Activated(EncodeDate(2009, 2, 10));
    EXPECT_FALSE(strip.StepTarget(+1).has_value());  // never after the current month
    EXPECT_EQ(strip.StepTarget(-1), (StripPosition{Month(2, 2011), Month(6, 2011)}));
    strip.MoveTo({Month(2, 2011), Month(2, 2011)});
    EXPECT_EQ(strip.StepTarget(-1), (StripPosition{Month(1, 2011), Month(1, 2011)}));
    strip.MoveTo({Month(1, 2010), Month(12, 2010)});
    EXPECT_EQ(strip.StepTarget(+1), (StripPosition{Month(2, 2010), Month(1, 2011)}));
    strip.MoveTo({Month(2, 2009), Month(2, 2009)});
    EXPECT_FALSE(strip.StepTarget(-1).has_value());  // never before the admission month
}

TEST(MonthStrip, DoubleArrowsShiftTwelveMonthsKeepingTheButton)
{
    MonthStrip strip = Activated(EncodeDate(2009, 2, 10));
    EXPECT_FALSE(strip.ShiftTarget(+1).has_value());
    EXPECT_EQ(strip.ShiftTarget(-1), (StripPosition{Month(2, 2010), Month(7, 2010)}));
    strip.MoveTo(*strip.ShiftTarget(-1));
    // Only 12 months remain before the admission month... then 0.
    EXPECT_EQ(strip.ShiftTarget(-1), (StripPosition{Month(2, 2009), Month(7, 2009)}));
    strip.MoveTo(*strip.ShiftTarget(-1));
    EXPECT_FALSE(strip.ShiftTarget(-1).has_value());
    EXPECT_EQ(strip.ShiftTarget(+1), (StripPosition{Month(2, 2010), Month(7, 2010)}));
    // Fewer than twelve when the admission is nearer.
    strip.MoveTo({Month(7, 2009), Month(9, 2009)});
    EXPECT_EQ(strip.ShiftTarget(-1), (StripPosition{Month(2, 2009), Month(4, 2009)}));
    // Forward only while the selection stays within the current month.
    strip.MoveTo({Month(7, 2010), Month(8, 2010)});
    EXPECT_FALSE(strip.ShiftTarget(+1).has_value());
}

TEST(MonthStrip, PressingALaterMonthLandsOnTheCurrentOne)
{
    const MonthStrip strip = Activated(EncodeDate(2009, 2, 10));
    EXPECT_EQ(strip.PressTarget(9), (StripPosition{Month(2, 2011), Month(7, 2011)}));
    EXPECT_EQ(strip.PressTarget(2), (StripPosition{Month(2, 2011), Month(4, 2011)}));
}

TEST(MonthStrip, AnyMonthBetweenAdmissionAndTodayCanBeShown)
{
    const MonthStrip strip = Activated(EncodeDate(2009, 2, 10));
    EXPECT_EQ(strip.MonthTarget(Month(4, 2011)), (StripPosition{Month(2, 2011), Month(4, 2011)}));
    EXPECT_EQ(strip.MonthTarget(Month(12, 2010)), (StripPosition{Month(8, 2010), Month(12, 2010)}));
    EXPECT_EQ(strip.MonthTarget(Month(3, 2009)), (StripPosition{Month(3, 2009), Month(3, 2009)}));
    EXPECT_FALSE(strip.MonthTarget(Month(1, 2009)).has_value());
    EXPECT_FALSE(strip.MonthTarget(Month(8, 2011)).has_value());
}
