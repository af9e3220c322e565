// The program's start leaves the large tables (pay lines, occurrences) to be read when first
// needed: what that changes and what it must not (a damaged file, the keys other tables give).

#include <gtest/gtest.h>

#include "core/data/DataModuleFixture.h"
#include "data/TableFile.h"

using namespace kelvora;
using kelvora::test::ReadFileBytes;

namespace {

const char* const kDamagedFolha =
    R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
    R"(<FIELD attrname="ID" fieldtype="i4" SUBTYPE="Autoinc"/></FIELDS><PARAMS/></METADATA>)"
    R"(<ROWDATA><ROW ID="1"/><ROW ID=)";

// The pay lines table with one row naming each employee of `employees`.
Table PayLinesOf(const std::vector<std::int32_t>& employees)
{
    Table table = Table::WithFields(FindTableDefinition("tblFOLHA")->fields);
    const int employee = table.FieldIndex("ID_DOM");
    const int key = table.AutoincIndex();
    for (std::int32_t id : employees) {
        Row row(table.fields.size());
        row[static_cast<std::size_t>(key)] = Value::Int(static_cast<std::int32_t>(table.rows.size()) + 1);
        row[static_cast<std::size_t>(employee)] = Value::Int(id);
        table.rows.push_back(row);
    }
    table.SettleAutoIncValue();
    return table;
}

}  // namespace

class DataModuleOnDemandTest : public kelvora::test::DataModuleTest {
protected:
    std::unique_ptr<TDM> OpenOnDemand()
    {
        auto dm = MakeModule();
        dm->ReadLargeTablesOnDemand(true);
        EXPECT_TRUE(dm->OpenAll());
        for (Cursor* cursor : dm->Cursors()) EXPECT_TRUE(cursor->Active()) << cursor->Name();
        for (const Cursor* large : {&dm->tblFOLHA, &dm->tblOCORRENCIAS, &dm->tblOCR_AUX, &dm->tblFER_AUX})
            EXPECT_FALSE(large->RowsRead()) << large->Name();
        for (const Cursor* small : {&dm->tblEMP, &dm->tblDOM, &dm->tblCONTRATO, &dm->tblRESCISAO})
            EXPECT_TRUE(small->RowsRead()) << small->Name();
        return dm;
    }
};

TEST_F(DataModuleOnDemandTest, ADamagedPayLinesFileIsOfferedForRebuildWhenFirstNeeded)
{
    const auto folha = WriteData("Folha.xml", kDamagedFolha);
    auto dm = OpenOnDemand();
    EXPECT_TRUE(messages.Entries().empty());

    // Answered "Sim": rebuilt empty as at a start, the damaged file kept aside.
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(dm->ReadDeferredTables());
    ASSERT_EQ(messages.Entries().size(), 2u);
    EXPECT_EQ(messages.Entries()[0].kind, "ask");
    EXPECT_NE(messages.Entries()[0].text.find("parece estar corrompida"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(data / "Folha.xml.danificado-20110705-143000"), kDamagedFolha);
    EXPECT_TRUE(dm->tblFOLHA.Active());
    EXPECT_TRUE(dm->tblFOLHA.IsEmpty());
    EXPECT_FALSE(dm->StartAborted);
    EXPECT_TRUE(ReadTableFile(folha).ok());
}

TEST_F(DataModuleOnDemandTest, ARebuildRefusedEndsTheStartAndNoWriteReachesTheFile)
{
    const auto folha = WriteData("Folha.xml", kDamagedFolha);
    auto dm = OpenOnDemand();
    messages.QueueAnswer(kAnswerNo);
    EXPECT_FALSE(dm->ReadDeferredTables());
    EXPECT_TRUE(dm->StartAborted);
    EXPECT_FALSE(dm->tblFOLHA.Active());
    EXPECT_TRUE(dm->SaveAllTables());
    EXPECT_TRUE(dm->CloseAllTables());
    EXPECT_EQ(ReadFileBytes(folha), kDamagedFolha);
    ASSERT_EQ(messages.Entries().size(), 1u);
}

TEST_F(DataModuleOnDemandTest, NeverNeededTheLargeFilesKeepTheirBytes)
{
    ASSERT_FALSE(WriteTableFile(PayLinesOf({1, 2}), data / "Folha.xml"));
    const std::string payLines = ReadFileBytes(data / "Folha.xml");
    const std::string occurrences = ReadFileBytes(data / "Ocorrencias.xml");
    {
        auto dm = OpenOnDemand();
        // Selecting an employee filters, orders and goes to the first row without reading.
        ASSERT_TRUE(dm->tblOCORRENCIAS.SetIndexFieldNames("ID_DOM;DATA;TIPO").ok());
        ASSERT_TRUE(dm->tblOCORRENCIAS.SetFilter("ID_DOM = 1").ok());
        ASSERT_TRUE(dm->tblOCORRENCIAS.First().ok());
        EXPECT_FALSE(dm->tblOCORRENCIAS.RowsRead());
        EXPECT_TRUE(dm->SaveAllTables());
    }
    EXPECT_EQ(ReadFileBytes(data / "Folha.xml"), payLines);
    EXPECT_EQ(ReadFileBytes(data / "Ocorrencias.xml"), occurrences);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(DataModuleOnDemandTest, TheKeysOfEmployeesStayAboveThoseThePayLinesNameOnceRead)
{
    // Employee 9 is named only by pay lines (its record was lost): no new employee may take 9.
    ASSERT_FALSE(WriteTableFile(PayLinesOf({2, 9, 3}), data / "Folha.xml"));
    auto dm = OpenOnDemand();
    EXPECT_TRUE(dm->ReadDeferredTables());
    EXPECT_TRUE(dm->tblFOLHA.RowsRead());
    EXPECT_EQ(dm->tblDOM.AutoIncValue(), 10);
    // Kept in the file, as at a start that read every table.
    const TableReadResult employees = ReadTableFile(data / "Empregado.xml");
    ASSERT_TRUE(employees.ok());
    EXPECT_EQ(employees.table.autoIncValue, 10);
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(DataModuleOnDemandTest, TheTimeRecordWaitsForItsOwnWindowsAndThenKeepsItsEmployeesKeys)
{
    Table days = Table::WithFields(FindTableDefinition("tblPONTO")->fields);
    Row row(days.fields.size());
    row[static_cast<std::size_t>(days.FieldIndex("ID_DOM"))] = Value::Int(12);
    row[static_cast<std::size_t>(days.FieldIndex("DATA"))] = Value::Date(EncodeDate(2026, 3, 2));
    days.rows.push_back(row);
    ASSERT_FALSE(WriteTableFile(days, data / "Ponto.xml"));
    auto dm = OpenOnDemand();
    EXPECT_TRUE(dm->ReadDeferredTables());
    EXPECT_TRUE(dm->tblFOLHA.RowsRead());
    EXPECT_FALSE(dm->tblPONTO.RowsRead());  // the main window does not need it

    EXPECT_EQ(dm->tblPONTO.Data().rows.size(), 1u);
    EXPECT_TRUE(dm->tblPONTO.RowsRead());
    EXPECT_EQ(dm->tblDOM.AutoIncValue(), 13);
    EXPECT_TRUE(messages.Entries().empty());
}
