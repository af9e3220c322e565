#pragma once

#include <string_view>

namespace kelvora {

// The program's version as the main window shows it (label lbVers).
inline constexpr std::string_view kVersionCaption = "Kelvora 1.2c (05/07/2011)";
// The version line kept by the main window for the About window (two blanks before "[").
inline constexpr std::string_view kVersionLine = "Kelvora Versão 1.2c  [05/07/2011]";

}  // namespace kelvora
