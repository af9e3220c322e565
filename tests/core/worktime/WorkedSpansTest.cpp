#include <gtest/gtest.h>

#include "core/worktime/ClockTimes.h"
#include "worktime/WorkedSpans.h"

using namespace kelvora;
using kelvora::test::T;
using kelvora::test::Times;

TEST(WorkedSpans, ClockTimesAreHoursAndMinutesOfOneDay)
{
    EXPECT_EQ(ClockMinutes("07:30"), 450);
    EXPECT_EQ(ClockMinutes("7:30"), 450);
    EXPECT_EQ(ClockMinutes("00:00"), 0);
    EXPECT_EQ(ClockMinutes("23:59"), 1439);
    for (const char* wrong : {"24:00", "07:60", "7h30", "0730", "07:3", ":30", "-1:00", ""})
        EXPECT_FALSE(ClockMinutes(wrong).has_value()) << wrong;
}

// The day's times in order; a time earlier on the clock is the next day.
TEST(WorkedSpans, TheDaysStretchesInOrderAcrossMidnight)
{
    struct Case {
        const char* name;
        DayClockTimes times;
        std::vector<std::pair<int, int>> spans;
        int worked;
    };
    const std::vector<Case> cases = {
        {"a day with a break", Times(T("08:00"), T("12:00"), T("13:00"), T("17:00")), {{480, 720}, {780, 1020}}, 480},
        {"no break", Times(T("08:00"), std::nullopt, std::nullopt, T("12:00")), {{480, 720}}, 240},
        {"a night shift", Times(T("22:00"), std::nullopt, std::nullopt, T("05:00")), {{1320, 1740}}, 420},
        {"the break after midnight", Times(T("19:00"), T("01:00"), T("02:00"), T("07:00")), {{1140, 1500}, {1560, 1860}}, 660},
        {"a second shift", Times(T("06:00"), std::nullopt, std::nullopt, T("10:00"), T("18:00"), T("21:00")), {{360, 600}, {1080, 1260}}, 420},
        {"a second shift into the night", Times(T("08:00"), std::nullopt, std::nullopt, T("12:00"), T("20:00"), T("01:30")),
         {{480, 720}, {1200, 1530}}, 570},
    };
    for (const Case& c : cases) {
        const DaySpans day = SpansOfDay(c.times);
        EXPECT_EQ(day.error, "") << c.name;
        ASSERT_EQ(day.spans.size(), c.spans.size()) << c.name;
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_EQ(day.spans[i].start, c.spans[i].first) << c.name;
            EXPECT_EQ(day.spans[i].end, c.spans[i].second) << c.name;
        }
        EXPECT_EQ(WorkedMinutes(day.spans), c.worked) << c.name;
    }
}

TEST(WorkedSpans, UnusableTimesAreRefusedWithTheReason)
{
    EXPECT_TRUE(SpansOfDay({}).spans.empty());
    EXPECT_EQ(SpansOfDay({}).error, "");
    const std::vector<std::pair<DayClockTimes, std::string>> cases = {
        {Times(T("08:00"), std::nullopt, std::nullopt, std::nullopt), "Informe a entrada e a saída do dia (ou deixe o dia todo em branco)."},
        {Times(T("08:00"), T("12:00"), std::nullopt, T("17:00")), "Informe o início e o fim do intervalo (ou nenhum dos dois)."},
        {Times(T("08:00"), std::nullopt, std::nullopt, T("12:00"), T("13:00"), std::nullopt),
         "Informe a entrada e a saída do segundo turno (ou nenhuma das duas)."},
        {Times(T("08:00"), std::nullopt, std::nullopt, T("08:00")),
         "Dois horários seguidos do dia são iguais: confira a entrada, o intervalo e a saída."},
        // 08:00 to 07:00 of the next day and on to 09:00: more than a day.
        {Times(T("08:00"), T("07:00"), T("07:30"), T("09:00")),
         "Os horários do dia passam de 24 horas: confira a entrada, o intervalo e a saída."},
        {Times(-5, std::nullopt, std::nullopt, T("12:00")), "Horário fora do dia: use de 00:00 a 23:59."},
    };
    for (const auto& [times, message] : cases) {
        const DaySpans day = SpansOfDay(times);
        EXPECT_EQ(day.error, message);
        EXPECT_TRUE(day.spans.empty()) << message;
    }
}
