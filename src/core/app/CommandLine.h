#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvora {

// The options the program answers without opening any window or data folder: "--help" (also
// "-h") and "--version" print their text on `out` and give exit status 0; an option the program
// does not know prints the usage on `err` and gives 2. Nothing (the program starts) for no
// argument and for "--capturas PASTA", which the program handles itself.
std::optional<int> AnswerInformationOptions(const std::vector<std::string>& arguments, std::ostream& out,
                                            std::ostream& err);

}  // namespace kelvora
