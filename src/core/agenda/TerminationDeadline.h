#pragma once

#include "common/DateTime.h"
#include "common/Legislation.h"
#include "termination/TerminationResult.h"

namespace kelvora {

// The last day to pay a stored termination, by the termination calculation's own rule under the
// law of its dismissal date; 0 when the record has no date or the admission comes after it.
DateTime TerminationPaymentDeadline(const TerminationRecord& record, DateTime admission, const Legislation& law,
                                    const ConfiguredRates& rates);

}  // namespace kelvora
