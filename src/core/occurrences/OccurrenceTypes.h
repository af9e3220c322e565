#pragma once

#include <optional>
#include <string>

namespace kelvora {

// The occurrence type codes stored in TIPO of tblOCORRENCIAS. Grid day states use the same
// numbers for the days an occurrence covers.
constexpr int kMaternityLeave = 21;       // "Licença maternidade", a leave
constexpr int kSicknessBenefit = 31;      // "Auxílio doença", a leave
constexpr int kMedicalCertificate = 32;   // "Atestado médico", a leave
constexpr int kUnjustifiedAbsence = 60;   // "Falta não justificada", one day
constexpr int kSalaryChange = 70;         // from DATA on the salary is VALOR (the letter "F")
constexpr int kSalaryAdvance = 80;        // an advance ("vale") of VALOR paid on DATA (the letter "P")
constexpr int kVacation = 91;             // "Férias", written when a vacation is saved

// Day states of the year grid besides the type codes.
constexpr int kNotContractDay = -1;  // a day beyond the month's length or before the admission
constexpr int kOrdinaryDay = 1;

// What a registration or an overlap check passes when no vacation is to be excluded.
inline constexpr std::optional<int> kNoExcludedVacation = std::nullopt;

// "Licença maternidade", "Auxílio doença", "Atestado médico", "Falta não justificada", "Férias";
// any other code (70 and 80 included) "--??--".
std::string OccurrenceTypeName(int type);

// The name the map hands to the registration window for a day state: "Licença Maternidade",
// "Auxílio Doença", "Atestado médico", "Férias", "Falta não justificada", else empty.
std::string OccurrenceDisplayName(int state);

// 21, 31, 32 and 91: the types that cover a period of days.
bool IsLeaveType(int type);

// The leaves and the absence: the types that reach the year grid and the overlap check.
bool IsGridType(int type);

// 21, 31, 32 and 60: the types the registration window of the map writes, and so the only ones it
// may delete. Salary changes and advances belong to their own window, vacations to theirs.
bool IsMapRegistrationType(int type);

}  // namespace kelvora
