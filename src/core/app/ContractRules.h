#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"

namespace kelvora {

// The rules of the contract state that need no table: the experience term, its reminder, the
// lock date of a terminated contract and the messages of the guards.

struct ExperienceTerm {
    int totalDays = 0;     // 0 when the contract is not an experience contract
    int firstPeriod = 0;   // days of the first period
    int secondPeriod = 0;  // days of the extension; 0 when there is none
    bool operator==(const ExperienceTerm&) const = default;
};

// Reads `PRAZO` ("90 dias (45 + 45)" gives 90, 45, 45; "60 dias" gives 60, 60, 0) when
// `EXPERIENCIA` is "S"; otherwise all zero.
ExperienceTerm ParseExperienceTerm(const std::string& experiencia, const std::string& prazo);

// The reminder shown near the end of the experience period, or nothing. `admission` and `today`
// are dates without time.
std::optional<std::string> ExperienceReminderText(DateTime admission, int totalDays, DateTime today);

// The day from which a terminated contract accepts no change: the termination date, or 30 days
// later for the reasons 11, 21 and 91 (worked notice). `codMotivo` must be numeric.
DateTime ContractLockDate(DateTime terminationDate, const std::string& codMotivo);

// "Este contrato foi rescindido no dia dd/mm/yyyy\nApós essa data, ..."
std::string ContractLockedMessage(DateTime lockDate);

// "Data inválida! Anterior à admissão [dd/mm/yyyy]"
std::string AdmissionDateMessage(DateTime admission);

// The facts the access check of a task looks at, in the order it looks at them.
struct TaskAccessFacts {
    int employerId = 0;                  // 0 = none
    int employeeId = 0;                  // 0 = none
    bool contractFilled = false;
    std::optional<DateTime> admissao;    // the contract's ADMISSAO, null when not filled in
    bool salaryFilled = false;           // the contract's SALARIO is not null
    DateTime now = 0;                    // the current date and time
};

// The message of the first rule the facts break, or nothing when the task may open.
std::optional<std::string> TaskAccessRefusal(const TaskAccessFacts& facts);

}  // namespace kelvora
