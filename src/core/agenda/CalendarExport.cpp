#include "agenda/CalendarExport.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

#include "data/AtomicFileWriter.h"

namespace kelvora {

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

icaltimetype DateValue(DateTime day)
{
    const CalendarDate d = DecodeDate(day);
    icaltimetype value = icaltime_null_date();
    value.year = d.year;
    value.month = d.month;
    value.day = d.day;
    return value;
}

std::string Summary(const Obligation& o)
{
    return std::string(o.overdue ? "VENCIDO – " : "") + o.employeeName + ": " + o.title;
}

std::string Description(const Obligation& o)
{
    std::string text = o.action;
    if (!o.cost.empty()) text += "\n" + o.cost + ".";
    return text + "\n(Kelvora)";
}

icalcomponent* Reminder(const Obligation& o, int reminderDays)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-reminderDays * 24 * 60 * 60);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(Summary(o).c_str()));
    return alarm;
}

}  // namespace

std::string AgendaToICalendar(const std::vector<Obligation>& obligations, std::time_t stampUtc, int reminderDays)
{
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Orvalen//Kelvora//PT-BR"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype stamp = icaltime_from_timet_with_zone(stampUtc, 0, icaltimezone_get_utc_timezone());
    for (const Obligation& o : obligations) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(o.uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, icalproperty_new_lastmodified(stamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(o.due)));
        icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(o.due + 1)));
        icalcomponent_add_property(event, icalproperty_new_summary(Summary(o).c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(Description(o).c_str()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(event, Reminder(o, reminderDays));
        icalcomponent_add_component(calendar.get(), event);
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

std::optional<std::string> WriteAgendaCalendar(const std::filesystem::path& file, const std::string& text)
{
    return AtomicFileWriter().Write(file, text);
}

}  // namespace kelvora
