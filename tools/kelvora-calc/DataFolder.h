#pragma once

#include <memory>
#include <string>

#include "CalcArguments.h"
#include "CalcOutput.h"
#include "app/AppContext.h"
#include "common/Clock.h"

namespace kelvora::calc {

// A data folder opened for reading, as "--pasta" names it, with the configuration and rates of
// the installation ("--conf" names another folder of tables and rules).
struct OpenedFolder {
    StderrMessages messages;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<AppContext> context;
};

// Opens the folder of "--pasta"; false with `error` set when it is missing or its tables cannot
// be opened. `today` (0: the computer's date) is the day the rules take as today.
bool OpenDataFolder(const CalcArguments& args, const char* argv0, OpenedFolder& opened, std::string& error,
                    DateTime today = 0);

}  // namespace kelvora::calc
