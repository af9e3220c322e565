#pragma once

#include <vector>

#include "common/DateTime.h"

namespace kelvora {

// The paid weekly rest lost to unjustified absences (Lei 605/1949 art. 6, for household
// employees since Lei 11.324/2006): an absence without a justification costs the rest of its week
// (Monday to Saturday, rested on the Sunday that closes it); several in one week cost one rest
// day. A justified absence (medical certificate, legal leave) never enters here. The holiday
// of the same week is kept.

// The rest days lost: the number of distinct weeks among the absences' dates.
int RestDaysLost(const std::vector<DateTime>& unjustifiedAbsences);

}  // namespace kelvora
