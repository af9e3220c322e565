#pragma once

#include <string>
#include <system_error>

namespace kelvora {

// The Portuguese text of a system error number (errno), for messages the user reads, with the
// code's name for whoever gives support: "disco cheio (código ENOSPC)". A number without a text
// of its own gives "erro do sistema número N". Never the system's English text.
std::string SystemErrorText(int errorNumber);

// The same for an error code of the standard library (std::filesystem and the like); a code of
// another category than the system's gives "erro número N (category)".
std::string SystemErrorText(const std::error_code& code);

}  // namespace kelvora
