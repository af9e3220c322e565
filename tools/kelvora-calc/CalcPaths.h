#pragma once

#include <string>

#include "CalcArguments.h"
#include "app/AppPaths.h"

namespace kelvora::calc {

// The paths of the program folder of the tool, whose tax and rules files are read as the program
// reads them: "--conf PASTA" names the only folder; without it a file an update put in the user's
// folder ($XDG_DATA_HOME/kelvora/conf) wins over the installed one. Tables and backups stay in the
// program folder (or the folder of "--pasta"): the tool never takes the user's folders as its own.
// False with `error` set when no folder of tables is found.
bool ToolPaths(const CalcArguments& args, const char* argv0, AppPaths& paths, std::string& error);

}  // namespace kelvora::calc
