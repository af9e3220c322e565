#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"

namespace kelvora {

class TDM;

// One child of the employee as the record window's grid shows and takes it: texts as typed.
struct TypedChild {
    std::string name;             // "ANA"
    std::string birthText;        // "10/03/2019"
    std::string certificateText;  // the day the birth certificate was handed over; empty: not yet
    bool operator==(const TypedChild&) const = default;
};

// What is wrong with the grid, if anything: the first faulty row (1-based) and the message.
struct ChildrenCheck {
    bool ok = true;
    int row = 0;
    std::string message;
};

// Every row needs a name and a birth date not after today; a certificate date, when typed, must be
// a date neither before the birth nor after today. Dates typed as in every date field.
ChildrenCheck CheckChildren(const std::vector<TypedChild>& children, DateTime today);

// The children of employee `employeeId` from tblFILHOS, by date of birth, as the grid shows them.
std::vector<TypedChild> LoadChildren(TDM& dm, int employeeId);

// Replaces the children of employee `employeeId` in tblFILHOS by `children` (already checked, in
// the order given) and writes the table once. False when the write failed (the data module has
// shown why; the rows stay in the table and the next save writes them).
bool SaveChildren(TDM& dm, int employeeId, const std::vector<TypedChild>& children, DateTime today);

}  // namespace kelvora
