#include <gtest/gtest.h>

#include "data/TableDefinitions.h"
#include "registration/ContractRecord.h"
#include "registration/WeeklyHours.h"
#include "support/ContextFolder.h"
#include "support/TempFolder.h"

namespace kelvora::test {
namespace {

TEST(WeeklyHours, TypedHoursOrFullTime)
{
    const struct {
        const char* typed;
        std::optional<double> hours;
        bool refused;
    } cases[] = {{"", std::nullopt, false},  {"  ", std::nullopt, false}, {"0", std::nullopt, false},
                 {"0,0", std::nullopt, false}, {"20", 20, false},         {" 22,5 ", 22.5, false},
                 {"22,50", 22.5, false},       {"25", 25, false},         {"44", 44, false},
                 {"44,01", std::nullopt, true}, {"45", std::nullopt, true}, {"100", std::nullopt, true},
                 {"22.5", std::nullopt, true}, {"vinte", std::nullopt, true}, {"20,", std::nullopt, true},
                 {",5", std::nullopt, true},   {"-5", std::nullopt, true},  {"22,555", std::nullopt, true}};
    for (const auto& c : cases) {
        const WeeklyHoursReading reading = ReadWeeklyHours(c.typed);
        EXPECT_EQ(reading.hours, c.hours) << c.typed;
        EXPECT_EQ(reading.refusal.has_value(), c.refused) << c.typed;
    }
    EXPECT_EQ(*ReadWeeklyHours("45").refusal,
              "\"45\" não é uma jornada semanal válida. Digite as horas de trabalho por semana do contrato, até 44 "
              "(por exemplo 20 ou 22,5; até 25 horas é tempo parcial), ou deixe em branco para tempo integral.");
}

// The weekly hours are a field older contract files lack: such a file opens, reads them as none,
// and is written again with the very bytes it had while no contract holds hours.
TEST(WeeklyHours, AContractFileWithoutThemKeepsItsBytes)
{
    ContextFolder f;
    ASSERT_TRUE(f.ok);
    Cursor& contract = f.DM().tblCONTRATO;
    const std::filesystem::path file = contract.FileName();
    ASSERT_TRUE(CreateContract(contract, 1));
    ASSERT_TRUE(contract.SetMoney("SALARIO", Money::FromReais(1500)));
    ASSERT_TRUE(contract.Post());
    ASSERT_TRUE(f.DM().SaveTable(contract));
    const std::string before = ReadFileBytes(file);
    EXPECT_EQ(before.find("HORAS_SEMANA"), std::string::npos);
    EXPECT_TRUE(contract.IsNull("HORAS_SEMANA"));

    // Full time typed, or hours typed and the edit dropped: the file is as it was.
    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(StoreWeeklyHours(contract, "0"));
    ASSERT_TRUE(contract.Post());
    ASSERT_TRUE(contract.Save());
    EXPECT_EQ(ReadFileBytes(file), before);
    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(StoreWeeklyHours(contract, "20"));
    EXPECT_EQ(contract.AsFloat("HORAS_SEMANA"), 20);
    contract.Cancel();
    ASSERT_TRUE(contract.Save());
    EXPECT_EQ(ReadFileBytes(file), before);

    // Hours kept: declared after the file's own fields, and read back.
    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(StoreWeeklyHours(contract, "22,5"));
    ASSERT_TRUE(contract.Post());
    ASSERT_TRUE(contract.Save());
    const std::string after = ReadFileBytes(file);
    EXPECT_NE(after.find(R"(<FIELD attrname="CIDADE" fieldtype="string" WIDTH="70"/><FIELD attrname="HORAS_SEMANA" fieldtype="r8"/>)"),
              std::string::npos);
    contract.CloseWithoutSaving();
    ASSERT_TRUE(contract.Open());
    EXPECT_EQ(contract.AsFloat("HORAS_SEMANA"), 22.5);
    EXPECT_EQ(contract.DisplayText("HORAS_SEMANA"), "22,5");

    // A refused text changes nothing.
    ASSERT_TRUE(contract.Edit());
    const CursorResult refused = StoreWeeklyHours(contract, "60");
    EXPECT_EQ(refused.status, CursorStatus::InvalidText);
    EXPECT_EQ(contract.AsFloat("HORAS_SEMANA"), 22.5);
    contract.Cancel();
}

// A file that declares the hours with another kind cannot stand for the contract table.
TEST(WeeklyHours, AFileDeclaringThemOfAnotherKindIsRefused)
{
    TempFolder temp;
    const std::filesystem::path file = temp.Write(
        "Contrato.xml",
        R"(<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>)"
        R"(<FIELD attrname="ID_DOM" fieldtype="i4"/><FIELD attrname="SALARIO" fieldtype="r8" SUBTYPE="Money"/>)"
        R"(<FIELD attrname="ADMISSAO" fieldtype="date"/><FIELD attrname="EXPERIENCIA" fieldtype="string" WIDTH="1"/>)"
        R"(<FIELD attrname="COM_FGTS" fieldtype="string" WIDTH="1"/><FIELD attrname="DATA_FGTS" fieldtype="date"/>)"
        R"(<FIELD attrname="DIASEXP" fieldtype="i4"/><FIELD attrname="PRAZO" fieldtype="string" WIDTH="40"/>)"
        R"(<FIELD attrname="TIPOESTAB" fieldtype="string" WIDTH="70"/><FIELD attrname="CARGO" fieldtype="string" WIDTH="70"/>)"
        R"(<FIELD attrname="CIDADE" fieldtype="string" WIDTH="70"/><FIELD attrname="HORAS_SEMANA" fieldtype="string" WIDTH="5"/>)"
        R"(</FIELDS><PARAMS/></METADATA><ROWDATA><ROW ID_DOM="1" HORAS_SEMANA="20"/></ROWDATA></DATAPACKET>)");
    Cursor contract("tblCONTRATO");
    contract.SetFileName(file);
    contract.DefineFields(FindTableDefinition("tblCONTRATO")->fields);
    contract.DefineOptionalFields(OptionalFieldsOf("tblCONTRATO"));
    const CursorResult opened = contract.Open();
    EXPECT_EQ(opened.status, CursorStatus::ReadFailed);
    EXPECT_NE(opened.message.find("HORAS_SEMANA"), std::string::npos) << opened.message;
}

}  // namespace
}  // namespace kelvora::test
