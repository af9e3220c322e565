#include "termination/TerminationGathering.h"

#include <map>
#include <set>
#include <vector>

#include "app/AppContext.h"
#include "app/MonthLaw.h"
#include "payroll/FamilyChildren.h"
#include "payroll/SumAdvancesAndAbsences.h"
#include "vacations/AcquisitionPeriods.h"
#include "vacations/VacationDaysDue.h"
#include "vacations/VacationDaysLeft.h"
#include "termination/TerminationRecordsMeet.h"
#include "termination/TerminationVariablePay.h"

namespace kelvora {

TerminationPeople TerminationPeopleOf(AppContext& context)
{
    TerminationPeople people;
    people.sex = context.DM.tblDOM.AsText("SEXO");
    people.experienceContract = context.DM.tblCONTRATO.AsText("EXPERIENCIA") == "S";
    people.experience = context.selection.Experience;
    people.admission = context.selection.AdmissionDate;
    return people;
}

TerminationInputs GatherTerminationInputs(AppContext& context, const TerminationRecord& record, bool ask)
{
    TerminationInputs in;
    Selection& selection = context.selection;
    in.record = record;
    in.contract.admission = selection.AdmissionDate;
    in.contract.experience = selection.Experience;
    in.contract.dependants = context.DM.tblDOM.IsEmpty() ? 0 : context.DM.tblDOM.AsInteger("NUM_DEP");
    const Cursor& contract = context.DM.tblCONTRATO;
    if (!contract.IsEmpty()) {
        in.contract.comFgts = contract.AsText("COM_FGTS");
        in.contract.dataFgts = contract.IsNull("DATA_FGTS") ? 0 : contract.AsDate("DATA_FGTS");
    }
    in.children = ChildrenOf(context.DM.tblFILHOS.Data(), context.selection.CurrentEmployee);
    in.fgtsFineRate = context.rates.fgtsFine;
    in.today = context.clock.Today();
    // Without a date there is nothing to read: the calculation stops on it.
    if (record.date <= 0) return in;

    in.law = LoadLawAt(context, record.date).termination;
    const TerminationDates dates = PlanTermination(record, in.contract.admission, in.law);
    const int year = YearOf(dates.separation);
    const int month = MonthOf(dates.separation);
    MonthLaw monthLaw = ReadMonthLaw(context, year, month);
    in.monthRules = monthLaw.rules;
    in.tables = std::move(monthLaw.tables);

    TerminationHistory& history = in.history;
    history.salary = selection.SalaryAtDate(dates.separation);
    in.variablePay = GatherTerminationVariablePay(context, dates.separation, in.contract.admission, history.salary);
    // A vacation booked to begin after the separation can no longer be taken: its days are paid
    // here, whether the user cancels the booking or not.
    std::set<int> notTaken;
    if (ask) {
        notTaken = SettleVacationsAfter(context, dates.separation);
    } else {
        for (const BookedVacation& vacation : VacationsBeginningAfter(context, dates.separation))
            notTaken.insert(vacation.id);
    }
    std::map<int, std::vector<VacationPart>> parts = RecordedVacationParts(context);
    for (auto& [period, recorded] : parts)
        std::erase_if(recorded, [&notTaken](const VacationPart& part) { return notTaken.contains(part.id); });
    std::erase_if(parts, [](const auto& entry) { return entry.second.empty(); });
    history.vestedDays =
        VestedDays(VacationDaysLeftFrom(in.contract.admission, dates.vacationPosition, parts, selection.WeeklyHours));
    std::set<int> registered;
    for (const auto& [period, recorded] : parts) registered.insert(period);
    history.proportionalMonths =
        PendingVacationFrom(in.contract.admission, registered, dates.vacationPosition).proportionalMonths;
    history.proportionalDueDays =
        PeriodDaysDue(selection.WeeklyHours, RunningAcquisitionPeriodEnd(in.contract.admission, dates.vacationPosition));
    selection.FilterOccurrences(-1);
    const AdvancesAndAbsences sums = SumAdvancesAndAbsences(context, month, year);
    history.absences = sums.absences;
    history.advances = sums.advances;
    history.thirteenthPaid = ask ? SettleThirteenthInstalments(context, year, dates.separation)
                                 : RecordedThirteenthInstalments(context, year);
    return in;
}

TerminationResult CalculateStoredTermination(AppContext& context, const TerminationRecord& record)
{
    const TerminationResult result = CalculateTermination(GatherTerminationInputs(context, record));
    if (!result.ok) context.messages.ShowMsg(result.error);
    return result;
}

}  // namespace kelvora
