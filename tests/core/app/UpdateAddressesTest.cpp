#include <gtest/gtest.h>

#include "app/UpdateAddresses.h"
#include "support/TempFolder.h"

using namespace kelvora;

TEST(UpdateAddresses, TypedAddressesAreCheckedBeforeAnyIsWritten)
{
    struct Case { const char* typed; bool accepted; };
    const Case cases[] = {
        {"", true}, {"  ", true}, {"https://www.exemplo.com.br/kelvora", true}, {"http://127.0.0.1:8080", true},
        {"www.exemplo.com.br", false}, {"ftp://exemplo", false}, {"https://", false}, {"http:///x", false},
        {"https://exemplo .com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!UpdateAddressProblem(c.typed).has_value(), c.accepted) << c.typed;
}

TEST(UpdateAddresses, SavedAddressesAreWhatTheUpdateReads)
{
    test::TempFolder folder;
    const auto file = folder.Write("kelvora.ini", "[Global]\r\nChave=ABC\r\n");
    ConfigurationFile configuration(file);
    ASSERT_TRUE(SaveUpdateAddresses(configuration, {" https://exemplo.com.br/kelvora/ ", "https://tabelas.exemplo", ""}));
    const ConfigurationFile read(file);
    EXPECT_EQ(read.URL1(), "https://exemplo.com.br/kelvora");
    EXPECT_EQ(read.URL2(), "https://tabelas.exemplo");
    EXPECT_EQ(read.URL0(), "");
    EXPECT_EQ(read.Chave(), "ABC");
    const UpdateAddresses again = ReadUpdateAddresses(read);
    EXPECT_EQ(again.versionSite, "https://exemplo.com.br/kelvora");

    // A refused address writes none of the three.
    ConfigurationFile second(file);
    const FileWriteResult refused = SaveUpdateAddresses(second, {"https://novo.exemplo", "tabelas.exemplo", ""});
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("deve começar por http:// ou https://"), std::string::npos) << refused.error;
    EXPECT_EQ(ConfigurationFile(file).URL1(), "https://exemplo.com.br/kelvora");
}
