// The calendar file: valid iCalendar as libical reads it back, one event with its reminder per
// obligation, and the same ids in a second export after the records change.

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <map>
#include <memory>
#include <cstdio>
#include <string>

#include "agenda/Agenda.h"
#include "agenda/CalendarExport.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

const Legislation& Law()
{
    static const Legislation law = [] {
        std::vector<TaxTableProblem> problems;
        return Legislation::Load(KELVORA_SOURCE_DIR "/install/conf", problems);
    }();
    return law;
}

// What a calendar application keeps of each event: uid → (start "yyyymmdd", summary).
struct ParsedEvent {
    std::string start;
    std::string summary;
    int alarms = 0;
    std::string trigger;
};

std::map<std::string, ParsedEvent> Parse(const std::string& text, int& errors)
{
    Component calendar(icalparser_parse_string(text.c_str()));
    std::map<std::string, ParsedEvent> events;
    errors = 0;
    if (!calendar) {
        errors = 1;
        return events;
    }
    // libical marks every fault it meets while parsing with an X-LIC-ERROR property.
    errors += icalcomponent_count_errors(calendar.get());
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        ParsedEvent parsed;
        const icaltimetype start = icalcomponent_get_dtstart(e);
        parsed.start = icaltime_as_ical_string(start);
        parsed.summary = icalcomponent_get_summary(e) ? icalcomponent_get_summary(e) : "";
        for (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); a;
             a = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT)) {
            ++parsed.alarms;
            icalproperty* trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
            if (trigger) parsed.trigger = icalproperty_get_value_as_string(trigger);
        }
        if (!icaltime_is_date(start)) ++errors;  // every event is a whole day
        events[icalcomponent_get_uid(e)] = parsed;
    }
    return events;
}

EmployeeFacts Maria()
{
    EmployeeFacts e;
    e.id = 3;
    e.name = "MARIA JOSÉ; DA SILVA, \"FILHA\"";  // separators the format must escape
    e.admission = EncodeDate(2024, 3, 1);
    e.contractSalary = Money::FromReais(2200);
    e.vacations.push_back(VacationFact{1, EncodeDate(2026, 7, 6), 30});
    return e;
}

std::vector<Obligation> YearOf(const EmployeeFacts& e)
{
    const DateTime today = EncodeDate(2026, 3, 10);
    return BuildAgenda({e}, Law(), ConfiguredRates(), AgendaRequest{today, today + 365, today});
}

TEST(CalendarExport, EveryObligationIsAValidAllDayEventWithItsReminder)
{
    const std::vector<Obligation> list = YearOf(Maria());
    ASSERT_GT(list.size(), 20u);
    const std::string text = AgendaToICalendar(list, 1'773'000'000);
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_NE(text.find("VERSION:2.0"), std::string::npos);
    EXPECT_NE(text.find("PRODID:"), std::string::npos);
    int errors = 0;
    const auto events = Parse(text, errors);
    EXPECT_EQ(errors, 0);
    ASSERT_EQ(events.size(), list.size());  // ids are unique
    for (const Obligation& o : list) {
        const auto found = events.find(o.uid);
        ASSERT_NE(found, events.end()) << o.uid;
        EXPECT_EQ(found->second.alarms, 1) << o.uid;
        EXPECT_EQ(found->second.trigger, "-P3D") << o.uid;
        const CalendarDate d = DecodeDate(o.due);
        char start[9];
        std::snprintf(start, sizeof start, "%04d%02d%02d", d.year, d.month, d.day);
        EXPECT_EQ(found->second.start, start) << o.uid;
        // The name with its separators comes back whole.
        EXPECT_NE(found->second.summary.find("MARIA JOSÉ; DA SILVA, \"FILHA\": "), std::string::npos);
    }
}

TEST(CalendarExport, ASecondExportAfterAChangeKeepsTheIds)
{
    EmployeeFacts e = Maria();
    const auto first = YearOf(e);
    e.vacations[0].start = EncodeDate(2026, 8, 3);  // the vacation moved
    const auto second = YearOf(e);
    int errors = 0;
    const auto before = Parse(AgendaToICalendar(first, 1'773'000'000), errors);
    const auto after = Parse(AgendaToICalendar(second, 1'773'100'000), errors);
    EXPECT_EQ(errors, 0);
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [uid, event] : before) EXPECT_TRUE(after.contains(uid)) << uid;
    // The same event, a new date: an import updates it instead of adding one.
    const std::string notice = "ferias-aviso-3-1@kelvora";
    ASSERT_TRUE(before.contains(notice));
    EXPECT_EQ(before.at(notice).start, "20260605");
    EXPECT_EQ(after.at(notice).start, "20260703");
}

TEST(CalendarExport, TheFileIsWrittenWhole)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "agenda.ics";
    const std::string text = AgendaToICalendar(YearOf(Maria()), 1'773'000'000);
    ASSERT_FALSE(WriteAgendaCalendar(path, text).has_value());
    EXPECT_EQ(test::ReadFileBytes(path), text);
    EXPECT_TRUE(WriteAgendaCalendar(folder.Path() / "nao-existe" / "agenda.ics", text).has_value());
}

}  // namespace
}  // namespace kelvora
