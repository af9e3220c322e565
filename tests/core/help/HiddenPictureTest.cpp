#include <gtest/gtest.h>

#include <deque>

#include "help/HiddenPicture.h"

using namespace kelvora;

namespace {

TEST(HiddenPictureSequence, AuthorshipThenNameShows)
{
    HiddenPictureSequence s;
    s.ClickAuthorship();
    EXPECT_TRUE(s.ClickAuthorName());
}

TEST(HiddenPictureSequence, OtherOrdersShowNothing)
{
    struct Case {
        const char* clicks;  // 'A' "Autoria:", 'N' the name; the last click is always 'N'
    };
    for (const Case c : {Case{"N"}, Case{"NAN"}, Case{"AAN"}, Case{"ANAN"}, Case{"NN"}}) {
        HiddenPictureSequence s;
        bool shown = false;
        for (const char* p = c.clicks; *p; ++p) {
            if (*p == 'A')
                s.ClickAuthorship();
            else
                shown = s.ClickAuthorName();
        }
        EXPECT_FALSE(shown) << c.clicks;
    }
}

TEST(HiddenPictureSequence, ResetAllowsTheSequenceAgain)
{
    HiddenPictureSequence s;
    s.ClickAuthorName();
    s.ClickAuthorship();
    EXPECT_FALSE(s.ClickAuthorName());
    s.Reset();
    s.ClickAuthorship();
    EXPECT_TRUE(s.ClickAuthorName());
}

TEST(HiddenPictureSequence, ManyClicksNeverComeBackToEight)
{
    HiddenPictureSequence s;
    for (int i = 0; i < 200; ++i) s.ClickAuthorship();
    EXPECT_FALSE(s.ClickAuthorName());
}

// A random source that answers from a list (each call takes the next number).
struct Draws {
    std::deque<int> values;
    std::function<int(int)> Source()
    {
        return [this](int n) {
            EXPECT_FALSE(values.empty()) << "a draw more than expected";
            const int v = values.empty() ? 0 : values.front();
            if (!values.empty()) values.pop_front();
            EXPECT_GE(v, 0);
            EXPECT_LT(v, n);
            return v;
        };
    }
};

TEST(PanelDrift, FirstTickDrawsLimitsAndStepsWithoutMoving)
{
    PanelDrift drift;
    Draws draws{{50, 3, 2, 7, 0}};  // go; horizontal limit 3, step +13; vertical limit 7, step -13
    const DriftBox moved = DriftTick(drift, {100, 80, 40, 30}, 400, 300, draws.Source());
    EXPECT_EQ(moved.left, 100);
    EXPECT_EQ(moved.top, 80);
    EXPECT_EQ(drift.horizontal.limit, 3);
    EXPECT_EQ(drift.horizontal.step, 13);
    EXPECT_EQ(drift.vertical.limit, 7);
    EXPECT_EQ(drift.vertical.step, -13);
    EXPECT_TRUE(draws.values.empty());
}

TEST(PanelDrift, MovesUntilTheLimitThenDrawsAgain)
{
    PanelDrift drift{{0, 2, 13}, {0, 1, -13}};
    DriftBox box{100, 80, 40, 30};
    Draws draws{{20, 20, 7, 1}};  // go; go, then the vertical draws limit 7 and step 0
    box = DriftTick(drift, box, 400, 300, draws.Source());
    EXPECT_EQ(box.left, 113);
    EXPECT_EQ(box.top, 67);
    box = DriftTick(drift, box, 400, 300, draws.Source());  // vertical at its limit: draws
    EXPECT_EQ(box.left, 126);
    EXPECT_EQ(box.top, 67);
    EXPECT_EQ(drift.horizontal.counter, 2);
    EXPECT_EQ(drift.vertical.counter, 0);
    EXPECT_EQ(drift.vertical.limit, 7);
    EXPECT_EQ(drift.vertical.step, 0);
    EXPECT_TRUE(draws.values.empty());
}

TEST(PanelDrift, OneTickInFiveRests)
{
    PanelDrift drift{{0, 5, 13}, {0, 5, 13}};
    Draws draws{{19}};
    const DriftBox box = DriftTick(drift, {100, 80, 40, 30}, 400, 300, draws.Source());
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 80);
    EXPECT_EQ(drift.horizontal.counter, 0);
}

TEST(PanelDrift, LeavingTheWindowComesBackOnTheOtherSide)
{
    struct Case {
        DriftBox start;
        int stepX, stepY;
        int left, top;
    };
    // Window 400 x 300, panel 40 x 30.
    for (const Case c : {Case{{-30, 100, 40, 30}, -13, 0, 360, 100},   // right edge below 0
                         Case{{100, -20, 40, 30}, 0, -13, 100, 270},   // above the top
                         Case{{395, 100, 40, 30}, 13, 0, -40, 100},    // beyond the right edge
                         Case{{100, 295, 40, 30}, 0, 13, 100, -30},    // beyond the bottom
                         Case{{-27, 100, 40, 30}, 0, 0, -27, 100}}) {  // still partly inside
        PanelDrift drift{{0, 5, c.stepX}, {0, 5, c.stepY}};
        Draws draws{{99}};
        const DriftBox box = DriftTick(drift, c.start, 400, 300, draws.Source());
        EXPECT_EQ(box.left, c.left) << c.start.left << "," << c.start.top;
        EXPECT_EQ(box.top, c.top) << c.start.left << "," << c.start.top;
    }
}

}  // namespace
