#pragma once

#include <optional>
#include <string>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

class AppContext;

// What the callers that exclude no vacation (a vacation being created has no ID yet) pass to
// VacationWithThirteenthAdvance.
inline constexpr std::optional<int> kNoVacationExcluded = std::nullopt;

// The first instalment of the thirteenth salary of a year, as tblDECTERC records it.
struct PaidThirteenthAdvance {
    DateTime date = 0;  // DATA_PARC1
    Money value;        // VALOR_PARC1, reais
    std::string text;   // "Data: dd/mm/yyyy", for messages
};

// The first instalment of `year` of the current employee when its tblDECTERC row (ID_DOM, ANO)
// exists with DATA_PARC1 filled; none otherwise. Reads the table as held, without moving it.
std::optional<PaidThirteenthAdvance> ThirteenthAdvancePaid(AppContext& context, int year);

// A vacation that paid the thirteenth-salary advance.
struct VacationThirteenthAdvance {
    int id = 0;          // ID of the tblFERIAS row
    DateTime start = 0;  // its DATAINI
    Money adiant13;      // its ADIANT13, reais
    std::string text;    // "Data: dd/mm/yyyy  [Junto com férias]", for messages
};

// The first saved vacation of the current employee (in stored order, read from the file through
// tblFER_AUX) with COM_AD13 = "S", DATAINI in `year` and an ID other than `excludedId` (a
// vacation's own ID, or none).
std::optional<VacationThirteenthAdvance> VacationWithThirteenthAdvance(AppContext& context, int year,
                                                                        std::optional<int> excludedId);

}  // namespace kelvora
