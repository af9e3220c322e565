#pragma once

#include <string>

namespace kelvora {

// The program's version (the project's version in the build files) and the day it was built.
std::string ProgramVersion();  // "0.1"
std::string BuildDate();       // "13/12/2026"

// As the main window shows it (label lbVers): "Kelvora 0.1 (13/12/2026)".
std::string VersionCaption();
// The version line of the About window and of "--version" (two blanks before "["):
// "Kelvora Versão 0.1  [13/12/2026]".
std::string VersionLine();

}  // namespace kelvora
