/*
 * Checks ReadScheduleForm, which reads the contract window's typed fields into a ContractSchedule
 * or refuses them with a message. Each accepted form must give the expected ScheduleSummary. It
 * must also survive a round trip: stored as ScheduleText, read back with ReadScheduleText, turned
 * back into a form with FormOfSchedule and read again to the same text.
 */
#include <gtest/gtest.h>

#include <string>

#include "worktime/ScheduleForm.h"

using namespace kelvora;

namespace {

// A fixed date passed to every reading, so each run reads the forms against the same day.
const DateTime kToday = EncodeDate(2026, 3, 20);

// Puts the same text on entries 1 to 5 and the Saturday text on entry 6. The refusal cases expect
// Segunda-feira to be named for entry 1.
ScheduleForm Week(const char* weekday, const char* saturday)
{
    ScheduleForm form;
    for (int day = 1; day <= 5; ++day) form.weekdays[static_cast<std::size_t>(day)] = weekday;
    form.weekdays[6] = saturday;
    return form;
}

// The first shift day is typed text in dd/mm/yyyy, as the form holds it. Bad or empty days are
// refused by the reader, not here.
ScheduleForm Scale(const char* shift, const char* firstDay)
{
    ScheduleForm form;
    form.kind = ScheduleKind::TwelveByThirtySix;
    form.shiftTimes = shift;
    form.firstShiftDay = firstDay;
    return form;
}

}  // namespace

// What the contract window types is read into the schedule, or refused with the first thing
// wrong, naming the day or the field.
TEST(ScheduleFormTest, ReadsOrRefusesTheTypedSchedule)
{
    // Exactly one of summary and error is non-empty. An empty error selects the accepted branch of
    // the loop.
    struct Case {
        const char* name;
        ScheduleForm form;
        const char* summary;  // of the schedule read; empty when refused
        const char* error;    // the start of the refusal
    };
    // partTimeTooLong has 5 × 5 hours plus 6 on Saturday, 31 in all. The beyond-44 row has 10
    // hours × 5 plus 4, which is 54. The withBank summary shows the space after the comma
    // normalised, while the 12×36 summary repeats the shift text as typed.
    ScheduleForm partTime = Week("08:00-13:00", "");
    partTime.kind = ScheduleKind::PartTime;
    ScheduleForm partTimeTooLong = Week("08:00-13:00", "08:00-14:00");
    partTimeTooLong.kind = ScheduleKind::PartTime;
    ScheduleForm withBank = Week("08:00-12:00, 13:00-17:00", "08:00-12:00");
    withBank.hourBank = true;
    withBank.monthHours = "220";
    ScheduleForm badHours = Week("08:00-12:00,13:00-17:00", "");
    badHours.monthHours = "22o";
    const Case cases[] = {
        {"44 hours", Week("08:00-12:00,13:00-17:00", "08:00-12:00"),
         "seg a sex 08:00-12:00, 13:00-17:00; sáb 08:00-12:00", ""},
        {"spaces and the bank", withBank,
         "seg a sex 08:00-12:00, 13:00-17:00; sáb 08:00-12:00. Banco de horas (acordo escrito)", ""},
        {"part time", partTime, "Tempo parcial: seg a sex 08:00-13:00", ""},
        {"12x36", Scale("07:00-12:00,13:00-19:00", "01/03/2026"),
         "Escala 12×36, turnos das 07:00-12:00,13:00-19:00 a partir de 01/03/2026", ""},
        {"unreadable day", Week("8h-12h", ""), "", "Segunda-feira: não foi possível ler os horários \"8h-12h\"."},
        {"a day of equal times", Week("08:00-08:00", ""), "", "Segunda-feira: "},
        {"12x36 without its shift", Scale("", "01/03/2026"), "", "Escala 12×36: informe os horários do turno"},
        {"12x36 without its day", Scale("07:00-19:00", ""), "", "Escala 12×36: informe a data de um dia de turno"},
        {"12x36 with a bad day", Scale("07:00-19:00", "32/03/2026"), "", "Escala 12×36, dia de turno: "},
        {"monthly hours not a number", badHours, "", "Horas mensais: \"22o\" não é um número de horas."},
        {"beyond 44 hours", Week("07:00-12:00,13:00-18:00", "08:00-12:00"), "",
         "A jornada é de até 44 horas por semana; a informada tem 54 horas."},
        {"part time beyond 25 hours", partTimeTooLong, "",
         "O tempo parcial é de até 25 horas por semana; a jornada informada tem 31 horas."},
    };
    // For accepted forms the second reading must match the first by stored text, not only by
    // summary, so a field lost between FormOfSchedule and the reader fails here.
    for (const Case& c : cases) {
        const ScheduleFormReading reading = ReadScheduleForm(c.form, kToday);
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(reading.schedule.has_value()) << c.name << ": " << reading.error;
            EXPECT_EQ(ScheduleSummary(*reading.schedule), c.summary) << c.name;
            // What is stored reads back the same, and shows the same in the form.
            const std::optional<ContractSchedule> stored = ReadScheduleText(ScheduleText(*reading.schedule));
            ASSERT_TRUE(stored.has_value()) << c.name;
            EXPECT_EQ(ScheduleSummary(*stored), c.summary) << c.name;
            const ScheduleFormReading again = ReadScheduleForm(FormOfSchedule(*stored), kToday);
            ASSERT_TRUE(again.schedule.has_value()) << c.name;
            EXPECT_EQ(ScheduleText(*again.schedule), ScheduleText(*reading.schedule)) << c.name;
        } else {
            EXPECT_FALSE(reading.schedule.has_value()) << c.name;
            // rfind at position 0 tests only a prefix, so rows like the one with equal times pin
            // just the day named and leave the reason free.
            EXPECT_EQ(reading.error.rfind(c.error, 0), 0u) << c.name << ": " << reading.error;
        }
    }
}
