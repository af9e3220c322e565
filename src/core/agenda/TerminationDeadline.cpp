#include "agenda/TerminationDeadline.h"

namespace kelvora {

DateTime TerminationPaymentDeadline(const TerminationRecord& record, DateTime admission, const Legislation& law,
                                    const ConfiguredRates& rates)
{
    if (record.date == 0 || admission == 0) return 0;
    // Only the dates matter here: the amounts come out as zero without a salary or tables.
    TerminationInputs in;
    in.record = record;
    in.contract.admission = admission;
    in.law = law.AtDate(record.date, rates).termination;
    in.monthRules = law.AtDate(record.date, rates);
    in.today = record.date;
    const TerminationResult result = CalculateTermination(in);
    return result.ok ? result.paymentDeadline : 0;
}

}  // namespace kelvora
