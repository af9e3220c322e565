#include "app/Version.h"

// Written by the build at every build, with the day of the build (cmake/BuildDate.cmake).
#include "BuildDate.h"

namespace kelvora {

std::string ProgramVersion() { return KELVORA_VERSION; }
std::string BuildDate() { return KELVORA_BUILD_DATE; }

std::string VersionCaption() { return "Kelvora " + ProgramVersion() + " (" + BuildDate() + ")"; }
std::string VersionLine() { return "Kelvora Versão " + ProgramVersion() + "  [" + BuildDate() + "]"; }

}  // namespace kelvora
