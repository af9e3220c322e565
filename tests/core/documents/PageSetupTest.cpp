#include <gtest/gtest.h>

#include "app/ConfigurationFile.h"
#include "documents/PageSetup.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

PageSetupValues Stored(const std::filesystem::path& path)
{
    ConfigurationFile configuration(path);
    auto read = [&](const char* key) { return configuration.ReadString("PageSetup", key, "<missing>"); };
    return {read("Header"), read("Footer"), read("margin_bottom"),
            read("margin_top"), read("margin_left"), read("margin_right")};
}

}  // namespace

TEST(PageSetupTest, PrintingTwiceLeavesTheValuesAsBefore)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "kelvora.ini";
    {
        ConfigurationFile configuration(path);
        ASSERT_TRUE(configuration.WriteString("PageSetup", "Header", "&w&bPágina &p de &P").ok);
        ASSERT_TRUE(configuration.WriteString("PageSetup", "margin_left", "0.75").ok);
        ASSERT_TRUE(configuration.WriteString("Global", "Dom", "3").ok);
    }
    const PageSetupValues before = Stored(path);
    ASSERT_EQ(before.marginTop, "<missing>");

    std::vector<PageSetupValues> duringPrint;
    std::vector<PageSetupValues> handed;
    for (int i = 0; i < 2; ++i) {
        const PrintOutcome outcome = PrintWithPageSetup(path, [&](const PageSetupValues& values) {
            handed.push_back(values);
            duringPrint.push_back(Stored(path));
        });
        EXPECT_TRUE(outcome.restored);
        EXPECT_EQ(outcome.error, "");
    }

    const PageSetupValues printing{"", "", "0.50", "0.50", "0.40", "0.40"};
    ASSERT_EQ(duringPrint.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(duringPrint[i], printing);
        EXPECT_EQ(handed[i], printing);
    }
    // Missing values come back present and empty; the others as they were.
    const PageSetupValues after = Stored(path);
    EXPECT_EQ(after.header, "&w&bPágina &p de &P");
    EXPECT_EQ(after.marginLeft, "0.75");
    EXPECT_EQ(after.footer, "");
    EXPECT_EQ(after.marginTop, "");
    EXPECT_EQ(ConfigurationFile(path).ReadString("Global", "Dom"), "3");
}

TEST(PageSetupTest, KeysWrittenDuringThePrintSurviveTheRestore)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "kelvora.ini";
    PrintWithPageSetup(path, [&](const PageSetupValues&) {
        ConfigurationFile other(path);
        ASSERT_TRUE(other.WriteString("Global", "Dom", "7").ok);
    });
    EXPECT_EQ(ConfigurationFile(path).ReadString("Global", "Dom"), "7");
    EXPECT_EQ(Stored(path).marginTop, "");
}

TEST(PageSetupTest, AnUnwritableStoreStillPrintsWithThePrintingValues)
{
    test::TempFolder folder;
    const auto path = folder.Path() / "kelvora.ini";
    std::filesystem::create_directories(path);  // a folder where the file should be
    int prints = 0;
    const PrintOutcome outcome = PrintWithPageSetup(path, [&](const PageSetupValues& values) {
        ++prints;
        EXPECT_EQ(values.marginTop, "0.50");
    });
    EXPECT_EQ(prints, 1);
    EXPECT_NE(outcome.error, "");
    EXPECT_TRUE(outcome.restored);  // nothing could change, so nothing was lost
}

TEST(PageSetupTest, MarginsReadAsInches)
{
    EXPECT_EQ(MarginsInInches(PrintingPageSetup()), (PageMarginsInches{0.4, 0.5, 0.4, 0.5}));
    PageSetupValues odd;
    odd.marginLeft = "0,75";
    odd.marginTop = "abc";
    EXPECT_EQ(MarginsInInches(odd), (PageMarginsInches{0.75, 0, 0, 0}));
}
