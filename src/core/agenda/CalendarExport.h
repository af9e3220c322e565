#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "agenda/Obligation.h"

namespace kelvora {

// The calendar file (iCalendar, RFC 5545) that a calendar application imports: one all-day event
// per obligation, whose id is the obligation's own, so importing a newer file updates the events
// instead of adding copies; each event reminds `reminderDays` days before.
inline constexpr int kAgendaReminderDays = 3;

// The text of the file. `stampUtc` is the moment of the export (DTSTAMP and LAST-MODIFIED).
std::string AgendaToICalendar(const std::vector<Obligation>& obligations, std::time_t stampUtc,
                              int reminderDays = kAgendaReminderDays);

// Writes the text whole or not at all; empty on success, else the reason in Portuguese.
std::optional<std::string> WriteAgendaCalendar(const std::filesystem::path& file, const std::string& text);

}  // namespace kelvora
