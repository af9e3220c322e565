#pragma once

#include <filesystem>
#include <memory>

#include "app/AppContext.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "data/SeedTables.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

namespace kelvora::test {

// A program folder with the empty seed tables and a started context over it, as the program
// opens its data; the clock is fixed and the messages are scripted.
struct ContextFolder {
    explicit ContextFolder(DateTime now = EncodeDate(2011, 7, 5) + 0.5) : clock(now)
    {
        paths.appDir = folder.Path();
        paths.configurationFile = folder.Path() / "bin" / "kelvora.ini";
        std::filesystem::create_directories(folder.Path() / "bin");
        seedWritten = WriteSeedTables(paths.SeedDir()).empty();
        context = std::make_unique<AppContext>(paths, clock, messages);
        started = seedWritten && context->Start();
    }

    TDM& DM() { return context->DM; }

    TempFolder folder;
    AppPaths paths;
    FixedClock clock;
    ScriptedMessages messages;
    std::unique_ptr<AppContext> context;
    bool seedWritten = false;
    bool started = false;
};

}  // namespace kelvora::test
