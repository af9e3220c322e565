#pragma once

#include <array>
#include <string>
#include <vector>

namespace kelvora {

// The 27 two-letter codes of the Brazilian federative units, in the order the state combo boxes
// list them.
extern const std::array<std::string, 27> UFList;

// Clears `list` and fills it with UFList, in order.
void FillUFList(std::vector<std::string>& list);

}  // namespace kelvora
