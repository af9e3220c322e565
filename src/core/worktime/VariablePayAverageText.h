#pragma once

#include <string>

#include "worktime/VariablePayAverage.h"

namespace kelvora {

// "12:30": clock minutes as hours and minutes, as the time record prints them.
std::string ClockHoursText(long minutes);

// "10,42": the average of `minutes` over `months` months in hours, to the hundredth (half up),
// for reading only: the amounts are computed from the minutes, never from this figure.
std::string AverageHoursText(long minutes, int months);

// The Memória's part of an average (HTML, every value escaped): a table of the reference months
// with their hours by kind, the sum and the average (÷ the months of the rule), the hour value at
// the payment, each amount and the monthly total. `title` heads them ("Média das horas variáveis
// do período aquisitivo"). Empty when the months hold no variable hour.
std::string VariablePayAverageHtml(const VariablePayAverage& average, const std::string& title);

}  // namespace kelvora
