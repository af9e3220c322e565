#include "common/CalendarPick.h"

#include <QWidget>

#include "occurrences/TfHCal.h"

namespace kelvora::gui {

DateTime PickDateBelow(TfHCal& calendar, QWidget* dateField, int year, DateTime date)
{
    QWidget* window = dateField->window();
    const int below = dateField->mapTo(window, QPoint(0, 0)).y() + dateField->height() + 1;
    calendar.CalendarSetDate(date != 0 ? 0 : year, date);
    calendar.CalendarSetPosition(window->mapToGlobal(QPoint(1, below)));
    calendar.exec();
    return calendar.CalendarResult();
}

}  // namespace kelvora::gui
