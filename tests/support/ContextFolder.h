#pragma once

#include "common/Clock.h"
#include "common/DateTime.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"

namespace kelvora::test {

// The clock and messages of a ContextFolder: a base, so that they exist before its context.
struct FixedClockAndScriptedMessages {
    explicit FixedClockAndScriptedMessages(DateTime now) : clock(now) {}

    FixedClock clock;
    ScriptedMessages messages;
};

// A program folder with the empty seed tables and a started context over it (ProgramFolder),
// with its own fixed clock and scripted messages.
struct ContextFolder : FixedClockAndScriptedMessages, ProgramFolder {
    explicit ContextFolder(DateTime now = EncodeDate(2011, 7, 5) + 0.5)
        : FixedClockAndScriptedMessages(now), ProgramFolder(clock, messages)
    {
    }

    TDM& DM() { return context->DM; }
};

}  // namespace kelvora::test
