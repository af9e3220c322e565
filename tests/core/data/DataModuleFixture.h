#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "data/SeedTables.h"
#include "data/TDM.h"
#include "data/TableDefinitions.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

namespace kelvora::test {

// A data folder and a seed folder holding the eight empty tables, scripted messages and a clock
// fixed at 05/07/2011 14:30:00.
class DataModuleTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path data = temp.Path() / "dados";
    std::filesystem::path seed = temp.Path() / "dados_ini";
    ScriptedMessages messages;
    FixedClock clock{EncodeDate(2011, 7, 5) + EncodeTime(14, 30, 0)};

    void SetUp() override
    {
        ASSERT_TRUE(WriteSeedTables(seed).empty());
        std::filesystem::create_directories(data);
        for (const TableDefinition* definition : SeedTableDefinitions()) {
            ASSERT_EQ(CopySeedTable(data, seed, definition->fileName), SeedCopyOutcome::Copied);
        }
    }

    std::unique_ptr<TDM> MakeModule()
    {
        return std::make_unique<TDM>(data, seed, messages, clock);
    }

    // A module opened without any question or message.
    std::unique_ptr<TDM> OpenModule()
    {
        auto dm = MakeModule();
        EXPECT_TRUE(dm->OpenAll());
        EXPECT_TRUE(messages.Entries().empty()) << ::testing::PrintToString(messages.Texts());
        return dm;
    }

    std::filesystem::path WriteData(const std::string& name, const std::string& bytes)
    {
        return temp.Write("dados/" + name, bytes);
    }

    static std::string Fixture(const std::string& name)
    {
        return ReadFileBytes(std::filesystem::path(KELVORA_FIXTURES_DIR) / "data" / name);
    }
};

}  // namespace kelvora::test
