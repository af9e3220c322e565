#pragma once

#include <string>

#include "worktime/VariablePayAverage.h"

namespace kelvora {

// "12:30": clock minutes as hours and minutes, as the time record prints them.
std::string ClockHoursText(long minutes);

// "10,42": the average of `minutes` over `months` months in hours, to the hundredth (half up),
// for reading only: the amounts are computed from the minutes, never from this figure.
std::string AverageHoursText(long minutes, int months);

// The Memória's paragraphs of an average (HTML, every value escaped): each reference month with
// its hours by kind, the sum and what it is divided by, the average hours, the hour value at the
// payment and each amount, and the monthly total. `title` heads them ("Média das horas variáveis
// do período aquisitivo"). Empty when the months hold no variable hour.
std::string VariablePayAverageHtml(const VariablePayAverage& average, const std::string& title);

}  // namespace kelvora
