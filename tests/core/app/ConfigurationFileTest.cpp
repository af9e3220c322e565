#include <gtest/gtest.h>

#include "support/MoneyText.h"

#include <filesystem>

#include "app/ConfigurationFile.h"
#include "support/TempFolder.h"

namespace kelvora {
using kelvora::test::R;

namespace {

using test::ReadFileBytes;
using test::TempFolder;
using Config = ConfigurationFile;

class ConfigurationFileTest : public ::testing::Test {
protected:
    std::filesystem::path IniPath() const { return folder.Path() / "kelvora.ini"; }
    TempFolder folder;
};

TEST_F(ConfigurationFileTest, IsNamedAfterTheExecutable)
{
    EXPECT_EQ(Config::PathForExecutable("/opt/Kelvora/bin/kelvora"), "/opt/Kelvora/bin/kelvora.ini");
    EXPECT_EQ(Config::PathForExecutable("/opt/Kelvora/bin/kelvora.exe"),
              "/opt/Kelvora/bin/kelvora.ini");
}

TEST_F(ConfigurationFileTest, AMissingFileGivesEveryDefault)
{
    const Config config(IniPath());
    EXPECT_EQ(config.ReadError(), "");
    EXPECT_EQ(config.MostraBoasVindas(), 1);
    EXPECT_EQ(config.URL0(), "");
    EXPECT_EQ(config.URL1(), "");
    EXPECT_EQ(config.URL2(), "");
    EXPECT_EQ(config.Controle(), "");
    EXPECT_EQ(config.Chave(), "");
    EXPECT_EQ(config.Dom(), 0);
    EXPECT_EQ(config.INSSAliquotaEmpregador(), R(0.12));
    EXPECT_EQ(config.FGTSAliquota(), R(0.08));
    EXPECT_EQ(config.FGTSAliquotaMulta(), R(0.4));
    EXPECT_EQ(config.URL_NIT(), Config::kDefaultURL_NIT);
    EXPECT_EQ(config.URL_CEI(), Config::kDefaultURL_CEI);
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(ConfigurationFileTest, EveryKeyRoundTripsThroughTheFile)
{
    {
        Config config(IniPath());
        const auto S = Config::kSection;
        ASSERT_TRUE(config.WriteInteger(S, Config::kMostraBoasVindas, 0));
        ASSERT_TRUE(config.WriteString(S, Config::kURL0, "http://versao.example/Kelvora"));
        ASSERT_TRUE(config.WriteString(S, Config::kURL1, "http://site.example/"));
        ASSERT_TRUE(config.WriteString(S, Config::kURL2, "http://tabelas.example/dados"));
        ASSERT_TRUE(config.WriteString(S, Config::kControle, "2011-07 ç"));
        ASSERT_TRUE(config.WriteString(S, Config::kChave, "00A1B2-FFFFFE-000000-123ABC"));
        ASSERT_TRUE(config.WriteInteger(S, Config::kEmp, 3));
        ASSERT_TRUE(config.WriteInteger(S, Config::kDom, 42));
        ASSERT_TRUE(config.WriteRate(S, Config::kINSSAliquotaEmpregador, R(0.12)));
        ASSERT_TRUE(config.WriteRate(S, Config::kFGTSAliquota, R(0.085)));
        ASSERT_TRUE(config.WriteRate(S, Config::kFGTSAliquotaMulta, R(0.5)));
        ASSERT_TRUE(config.WriteString(S, Config::kURL_NIT, "http://nit.example/"));
        ASSERT_TRUE(config.WriteString(S, Config::kURL_CEI, "http://cei.example/"));
    }
    const Config config(IniPath());
    EXPECT_EQ(config.MostraBoasVindas(), 0);
    EXPECT_EQ(config.URL0(), "http://versao.example/Kelvora");
    EXPECT_EQ(config.URL1(), "http://site.example/");
    EXPECT_EQ(config.URL2(), "http://tabelas.example/dados");
    EXPECT_EQ(config.Controle(), "2011-07 ç");
    EXPECT_EQ(config.Chave(), "00A1B2-FFFFFE-000000-123ABC");
    EXPECT_EQ(config.ReadInteger(Config::kSection, Config::kEmp, -1), 3);
    EXPECT_EQ(config.Dom(), 42);
    EXPECT_EQ(config.INSSAliquotaEmpregador(), R(0.12));
    EXPECT_EQ(config.FGTSAliquota(), R(0.085));
    EXPECT_EQ(config.FGTSAliquotaMulta(), R(0.5));
    EXPECT_EQ(config.URL_NIT(), "http://nit.example/");
    EXPECT_EQ(config.URL_CEI(), "http://cei.example/");

    // The platform's text forms, in Windows-1252.
    const std::string bytes = ReadFileBytes(IniPath());
    EXPECT_TRUE(bytes.starts_with("[Global]\r\nMostraBoasVindas=0\r\n")) << bytes;
    EXPECT_NE(bytes.find("\r\nINSS_Aliquota_Empregador=0,12\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nFGTS_Aliquota=0,085\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nControle=2011-07 \xE7\r\n"), std::string::npos) << bytes;
}

TEST_F(ConfigurationFileTest, KeysAndSectionsMatchWithoutRegardToCase)
{
    folder.Write("kelvora.ini", "[GLOBAL]\r\ndom=5\r\nfgts_aliquota=0,09\r\n");
    Config config(IniPath());
    EXPECT_EQ(config.Dom(), 5);
    EXPECT_EQ(config.FGTSAliquota(), R(0.09));
    ASSERT_TRUE(config.WriteInteger(Config::kSection, Config::kDom, 6));
    EXPECT_EQ(ReadFileBytes(IniPath()), "[GLOBAL]\r\ndom=6\r\nfgts_aliquota=0,09\r\n");
}

TEST_F(ConfigurationFileTest, FloatsUseTheDecimalComma)
{
    const std::pair<double, const char*> written[] = {
        {0.12, "0,12"}, {0.08, "0,08"}, {0.4, "0,4"}, {1, "1"}, {-2.5, "-2,5"},
        {0.1 + 0.02, "0,12"}, {0.00001, "1E-5"}, {1e20, "1E20"}};
    for (const auto& [value, text] : written) EXPECT_EQ(IniFloatText(value), text) << value;

    const std::pair<const char*, double> read[] = {
        {"0,12", 0.12}, {" 0,4 ", 0.4}, {"0.12", 0.12}, {"+1", 1}, {"-0,5", -0.5},
        {"1E-5", 0.00001}, {"7", 7}};
    for (const auto& [text, value] : read) {
        double out = -1;
        EXPECT_TRUE(ParseIniFloat(text, out)) << text;
        EXPECT_DOUBLE_EQ(out, value) << text;
    }
    for (const char* text : {"", "abc", "0,12%", "1.234,5", "1,2,3", "0,1.2", "nan", "inf",
                             "1e999", "++1", "0x1p3", ","}) {
        double out = -1;
        EXPECT_FALSE(ParseIniFloat(text, out)) << text;
        EXPECT_EQ(out, -1) << text;
    }
}

TEST_F(ConfigurationFileTest, RatesAreReadExactlyAndWrittenAsFractions)
{
    // A rate read through a double would be 0,07499999…: exact hundred-millionths instead.
    folder.Write("kelvora.ini", "[Global]\r\nINSS_Aliquota_Empregador=0,075\r\nFGTS_Aliquota= 0.08 \r\n"
                                "FGTS_Aliquota_Multa=40%\r\n");
    Config config(IniPath());
    EXPECT_EQ(config.INSSAliquotaEmpregador(), Rate::PercentHundredths(750));
    EXPECT_EQ(config.FGTSAliquota(), Rate::Percent(8));
    EXPECT_EQ(config.FGTSAliquotaMulta(), Rate::Percent(40));  // unreadable: the default
    ASSERT_TRUE(config.WriteRate(Config::kSection, Config::kINSSAliquotaEmpregador, Rate::FromScaled(13'314'500)));
    EXPECT_NE(ReadFileBytes(IniPath()).find("INSS_Aliquota_Empregador=0,133145\r\n"), std::string::npos);

    // A rate the file already holds keeps its text.
    const std::string held = "[Global]\r\nFGTS_Aliquota=0,0800\r\nINSS_Aliquota_Empregador=0.12\r\n";
    folder.Write("kelvora.ini", held);
    Config again(IniPath());
    ASSERT_TRUE(again.WriteRate(Config::kSection, Config::kFGTSAliquota, again.FGTSAliquota()));
    ASSERT_TRUE(again.WriteRate(Config::kSection, Config::kINSSAliquotaEmpregador, again.INSSAliquotaEmpregador()));
    EXPECT_EQ(ReadFileBytes(IniPath()), held);
}

// Found through the fuzz target: a rate typed with more than fifteen digits was rewritten in
// fifteen at the next activation, and then read as another number.
TEST_F(ConfigurationFileTest, AFloatWrittenBackAsReadKeepsItsTextAndItsValue)
{
    const std::string original = "[Global]\r\nFGTS_Aliquota=0,12345678901234567\r\n"
                                 "INSS_Aliquota_Empregador=2.2250738585072014E-308\r\n"
                                 "FGTS_Aliquota_Multa= 0,4 \r\n";
    folder.Write("kelvora.ini", original);
    Config config(IniPath());
    const double fgts = config.ReadFloat(Config::kSection, Config::kFGTSAliquota, -1);
    const double inss = config.ReadFloat(Config::kSection, Config::kINSSAliquotaEmpregador, -1);
    const double fine = config.ReadFloat(Config::kSection, Config::kFGTSAliquotaMulta, -1);
    ASSERT_TRUE(config.WriteFloat(Config::kSection, Config::kFGTSAliquota, fgts));
    ASSERT_TRUE(config.WriteFloat(Config::kSection, Config::kINSSAliquotaEmpregador, inss));
    ASSERT_TRUE(config.WriteFloat(Config::kSection, Config::kFGTSAliquotaMulta, fine));
    EXPECT_EQ(ReadFileBytes(IniPath()), original);
    const Config again(IniPath());
    EXPECT_EQ(again.ReadFloat(Config::kSection, Config::kFGTSAliquota, -1), fgts);
    EXPECT_EQ(again.ReadFloat(Config::kSection, Config::kINSSAliquotaEmpregador, -1), inss);

    // Another value is written in the platform's form.
    ASSERT_TRUE(config.WriteFloat(Config::kSection, Config::kFGTSAliquota, 0.1 + 0.02));
    EXPECT_NE(ReadFileBytes(IniPath()).find("\r\nFGTS_Aliquota=0,12\r\n"), std::string::npos);
}

TEST_F(ConfigurationFileTest, IntegersReadInDecimal)
{
    const std::pair<const char*, int> good[] = {{"0", 0}, {"42", 42}, {" -7 ", -7}, {"+3", 3},
                                                {"2147483647", 2147483647}};
    for (const auto& [text, value] : good) {
        int out = -1;
        EXPECT_TRUE(ParseIniInteger(text, out)) << text;
        EXPECT_EQ(out, value) << text;
    }
    for (const char* text : {"", "x", "1,0", "12abc", "2147483648", "99999999999", "++1"}) {
        int out = -1;
        EXPECT_FALSE(ParseIniInteger(text, out)) << text;
    }
}

TEST_F(ConfigurationFileTest, ADamagedFileIsReadSensibly)
{
    // Binary junk, a broken section header, a NUL byte, values that are not numbers.
    using namespace std::string_literals;
    folder.Write("kelvora.ini", "\x01\xFF\xFE garbage\r\n[Global\r\nDom=8\r\n"
                                "[Global]\r\nMostraBoasVindas=talvez\r\n"
                                "INSS_Aliquota_Empregador=12%\r\nDom=\0 9\r\n"
                                "URL0=http://a\xE7\xE3o.example\r\n"s);
    Config config(IniPath());
    EXPECT_EQ(config.ReadError(), "");
    EXPECT_EQ(config.MostraBoasVindas(), 1);
    EXPECT_EQ(config.INSSAliquotaEmpregador(), R(0.12));
    EXPECT_EQ(config.Dom(), 0);
    EXPECT_EQ(config.URL0(), "http://ação.example");

    // A write keeps every other line byte for byte.
    const std::string before = ReadFileBytes(IniPath());
    ASSERT_TRUE(config.WriteInteger(Config::kSection, Config::kMostraBoasVindas, 0));
    std::string expected = before;
    expected.replace(expected.find("MostraBoasVindas=talvez"), 23, "MostraBoasVindas=0");
    EXPECT_EQ(ReadFileBytes(IniPath()), expected);
}

TEST_F(ConfigurationFileTest, AUtf8FileWithItsMarkIsReadAsUtf8)
{
    folder.Write("kelvora.ini", "\xEF\xBB\xBF[Global]\r\nURL0=http://a\xC3\xA7\xC3\xA3o\r\n");
    EXPECT_EQ(Config(IniPath()).URL0(), "http://ação");
}

// Found by fuzzing: a file marked as UTF-8 lost what Windows-1252 cannot hold at the next write
// of any key, and a stray byte in it read as one character before the write and another after.
TEST_F(ConfigurationFileTest, AUtf8FileWithItsMarkKeepsEveryCharacterThroughAWrite)
{
    folder.Write("kelvora.ini", "\xEF\xBB\xBF[Global]\r\nURL0=http://a\x80" "b\r\nChave=\xE6\x97\xA5\xE6\x9C\xAC\r\n"
                                "Controle=\xC3\xA7\xC2\r\n; coment\xC3\xA1rio \xF0\x9F\x99\x82\r\n");
    Config config(IniPath());
    EXPECT_EQ(config.URL0(), "http://a€b");     // the stray byte, as Windows-1252
    EXPECT_EQ(config.Chave(), "日本");
    EXPECT_EQ(config.Controle(), "çÂ");
    ASSERT_TRUE(config.WriteInteger(Config::kSection, Config::kDom, 3));

    EXPECT_EQ(ReadFileBytes(IniPath()),
              "\xEF\xBB\xBF[Global]\r\nURL0=http://a\xE2\x82\xAC" "b\r\nChave=\xE6\x97\xA5\xE6\x9C\xAC\r\n"
              "Controle=\xC3\xA7\xC3\x82\r\n; coment\xC3\xA1rio \xF0\x9F\x99\x82\r\nDom=3\r\n");
    const Config again(IniPath());
    EXPECT_EQ(again.URL0(), "http://a€b");
    EXPECT_EQ(again.Chave(), "日本");
    EXPECT_EQ(again.Controle(), "çÂ");
    EXPECT_EQ(again.Dom(), 3);
}

TEST_F(ConfigurationFileTest, AFailedWriteIsReportedAndChangesNothing)
{
    const std::string original = "[Global]\r\nDom=1\r\n[PageSetup]\r\nmargin_top=0,75\r\n";
    folder.Write("kelvora.ini", original);
    Config config(IniPath());
    // Something the writer cannot replace now stands where the file was.
    std::filesystem::rename(IniPath(), folder.Path() / "kept.ini");
    std::filesystem::create_directories(IniPath() / "inside");

    const FileWriteResult result = config.WriteInteger(Config::kSection, Config::kDom, 2);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("kelvora.ini"), std::string::npos) << result.error;
    EXPECT_EQ(config.Dom(), 1);
    EXPECT_TRUE(std::filesystem::exists(IniPath() / "inside"));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(ConfigurationFileTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    std::filesystem::create_directories(IniPath());  // a folder where the file should be
    Config config(IniPath());
    EXPECT_NE(config.ReadError(), "");
    EXPECT_EQ(config.Dom(), 0);
    EXPECT_FALSE(config.WriteInteger(Config::kSection, Config::kDom, 2));
    EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

TEST_F(ConfigurationFileTest, ANonFiniteFloatIsNotWritten)
{
    Config config(IniPath());
    EXPECT_FALSE(config.WriteFloat(Config::kSection, Config::kFGTSAliquota, 0.0 / 0.0));
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

}  // namespace
}  // namespace kelvora
