#pragma once

#include <vector>

#include "agenda/Agenda.h"

namespace kelvora {

class AppContext;

// The calendar of the data module's employees from `from` to `to`, today from the context's
// clock, under the rules file of the configuration folder: what the main window's panel, the
// export and the command line all show.
std::vector<Obligation> ContextAgenda(AppContext& context, DateTime from, DateTime to);

// The range the panel and the plain listing show: from today to 60 days ahead.
inline constexpr int kAgendaDefaultDays = 60;
// The range of an export to a calendar application: the coming year.
inline constexpr int kAgendaExportDays = 365;

}  // namespace kelvora
