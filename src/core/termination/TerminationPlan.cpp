#include <algorithm>

#include "termination/TerminationCodes.h"
#include "termination/TerminationResult.h"

namespace kelvora {

namespace {

// Whole years of service from `admission` to `day` (an anniversary counts on its day).
int FullYears(DateTime admission, DateTime day)
{
    if (admission <= 0 || day < admission) return 0;
    int years = YearOf(day) - YearOf(admission);
    while (years > 0 && IncMonth(admission, 12 * years) > day) --years;
    return years;
}

// The whole notice in days. Only a dismissal without cause (and the kinds that pay it or half of
// it: the indirect termination, the agreement, the mutual fault) grows with the years served; a
// resigning employee owes 30 days.
int NoticeDays(int code, DateTime admission, DateTime noticeDate, const TerminationLaw& law)
{
    using namespace termination_code;
    if (code == kResignationWorked || code == kResignationDiscounted) return 30;
    // The indirect termination is a dismissal by the employer's fault; the agreement and the mutual
    // fault pay half of the same notice.
    if (!IsDismissalWithoutCause(code) && !IsPaidNoticeCode(code)) return 0;
    const int extra = law.noticeDaysPerYear * FullYears(admission, noticeDate);
    return std::clamp(30 + extra, 30, std::max(30, law.noticeMaximumDays));
}

}  // namespace

TerminationDates PlanTermination(const TerminationRecord& record, DateTime admission, const TerminationLaw& law)
{
    TerminationDates dates;
    const int code = record.code;
    dates.noticeDate = DateOnly(record.date);
    dates.separation = IsWorkedNoticeCode(code) ? WorkedNoticeEnd(dates.noticeDate) : dates.noticeDate;
    dates.noticeDays = NoticeDays(code, admission, dates.noticeDate, law);
    if (IsWorkedNoticeCode(code)) {
        dates.workedNoticeDays = 30;
        // The employer may require only 30 worked days; the rest of the notice is paid.
        if (IsDismissalWithoutCause(code)) dates.paidNoticeDays = dates.noticeDays - 30;
    } else if (IsPaidNoticeCode(code)) {
        dates.paidNoticeDays = dates.noticeDays;
    }
    // The paid notice counts as service. A notice's days are counted leaving out the day it is
    // given and counting its last (TST Súmula 380): 30 days paid from the 16/03 end on 15/04, and
    // the days paid after a worked notice follow its last day.
    dates.projectedEnd = dates.separation + dates.paidNoticeDays;
    dates.vacationPosition = dates.projectedEnd;
    return dates;
}

}  // namespace kelvora
