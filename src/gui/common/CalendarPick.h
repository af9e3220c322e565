#pragma once

#include "common/DateTime.h"

class QWidget;

namespace kelvora::gui {

class TfHCal;

// Opens the calendar popup modally just below a date field, at the window's left edge: on
// `date` when it is not 0, else showing `year` with no date. Returns the date chosen with OK, or
// 0 when the popup was cancelled.
DateTime PickDateBelow(TfHCal& calendar, QWidget* dateField, int year, DateTime date);

}  // namespace kelvora::gui
