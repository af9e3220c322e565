#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CalcArguments.h"
#include "common/DateTime.h"
#include "worktime/WorkPay.h"

namespace kelvora::calc {

// The working-time options of "folha": --horas-extras, --horas-extras-100, --horas-noturnas,
// --horas-viagem, --divisor and --faltas.
inline const std::vector<std::string> kWorkTimeOptions = {"--horas-extras", "--horas-extras-100", "--horas-noturnas",
                                                          "--horas-viagem", "--divisor", "--faltas"};

bool HasWorkTimeOptions(const CalcArguments& args);
// Any of the options of hours worked (not the divisor nor the absences).
bool HasHoursOptions(const CalcArguments& args);

// "10", "7,5", "7:30" → minutes (450); whole minutes only, up to the 744 hours of a month.
bool ReadHours(const std::string& text, int& minutes);

// The month's working time as typed. `absences`: the dates of unjustified absences, each a
// working day of the month, given as "2026-03-10" or as the day "10".
struct TypedWorkTime {
    WorkTimeHours hours;
    int divisorMinutes = 220 * 60;
    std::vector<DateTime> absences;
};

// Reads the options for `year`-`month`; false with the reason in `error`.
bool ReadWorkTime(const CalcArguments& args, int year, int month, TypedWorkTime& typed, std::string& error);

}  // namespace kelvora::calc
