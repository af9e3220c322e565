// Files saved by other programs that write this table format: the reader must take them all.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/DateTime.h"
#include "data/TableCsv.h"
#include "data/TableFile.h"
#include "data/TableFolderCheck.h"
#include "support/TablePrinters.h"

namespace kelvora {
namespace {

// The folder path is built from KELVORA_SHARED_DIR. Every test here reads the files found in it.
const std::filesystem::path kFolder = std::filesystem::path(KELVORA_SHARED_DIR) / "data" / "datapackets";

// Takes a file name relative to kFolder. A failed read flags the test, and the table is returned
// anyway.
Table Read(const std::string& name)
{
    TableReadResult read = ReadTableFile(kFolder / name);
    EXPECT_TRUE(read.ok()) << (read.error ? read.error->Text() : "");
    return read.table;
}

// An unknown field flags the test. Both an unknown field and a row past the end return a default
// Value, so the comparison that follows fails instead of indexing out of range.
Value Cell(const Table& table, std::size_t row, const std::string& field)
{
    const int index = table.FieldIndex(field);
    EXPECT_GE(index, 0) << field;
    if (index < 0 || row >= table.rows.size()) return Value();
    return table.rows[row][index];
}

TEST(RealDatapackets, EveryFileReadsWithItsRowsAndFields)
{
    // Keyed by file name. Each pair holds the expected row count, then the field count.
    const std::map<std::string, std::pair<int, int>> expected = {  // rows, fields
        {"Bart-BK_teste_complexidade_ciclomatica__dados.xml", {4, 3}},
        {"Embarcadero_RADStudio10.4Demos__Data_custoly.xml", {30, 14}},
        {"Embarcadero_RADStudio10.4Demos__Data_employee.xml", {42, 6}},
        {"Embarcadero_RADStudio10.4Demos__Data_holdings.xml", {36, 5}},
        {"Embarcadero_RADStudio10.4Demos__Data_industry.xml", {7, 3}},
        {"Embarcadero_RADStudio10.4Demos__Data_items.xml", {945, 5}},
        {"Embarcadero_RADStudio10.4Demos__Data_nextcust.xml", {1, 1}},
        {"Embarcadero_RADStudio10.4Demos__Data_orders.xml", {205, 21}},
        {"Embarcadero_RADStudio10.4Demos__Data_parts.xml", {59, 7}},
        {"Embarcadero_RADStudio10.4Demos__Data_reservat.xml", {100, 11}},
        {"MarcoDelphiBooks_MasteringDelphi7__22_MapTable_cdsdatapacket.xml", {55, 13}},
        {"MarcoDelphiBooks_MasteringDelphi7__22_scripts_xsl_customer.xml", {55, 13}},
        {"StephenADG_JvDBGrid__country.xml", {18, 6}},
        {"drtre001_LocalClientDataSetSample__TestTable.xml", {3, 10}},
        {"itasouza_ClientDataSetEmMemoria__ClientDataSet_temp.xml", {2, 3}},
        {"pedrofamendes_testedelphi__clientes.xml", {1, 14}},
    };
    std::string folderError;
    const std::vector<TableFileCheck> checks = CheckTableFolder(kFolder, &folderError);
    ASSERT_TRUE(folderError.empty()) << folderError;
    // File names are unique within a folder. With equal sizes and each name found in the map,
    // every listed file is present and no unlisted file was checked.
    ASSERT_EQ(checks.size(), expected.size());
    for (const TableFileCheck& check : checks) {
        const std::string name = check.file.filename().string();
        ASSERT_FALSE(check.error.has_value()) << check.error->Text();
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_EQ(check.rows, expected.at(name).first) << name;
        EXPECT_EQ(check.fields, expected.at(name).second) << name;
        // The line is singular for exactly one and plural otherwise. For example, 4 rows and 3
        // fields give "name: 4 registros, 3 campos", while 1 row and 1 field give "name: 1
        // registro, 1 campo".
        EXPECT_EQ(CheckLine(check), name + ": " + std::to_string(check.rows)
                                        + (check.rows == 1 ? " registro, " : " registros, ")
                                        + std::to_string(check.fields)
                                        + (check.fields == 1 ? " campo" : " campos"))
            << name;
    }
}

TEST(RealDatapackets, ChangeLogOfCodePageFileKeepsTheLatestVersionOfEachRow)
{
    // Windows-1252 without a declared encoding, autoinc key, a long change log, memo escapes.
    const Table table = Read("Bart-BK_teste_complexidade_ciclomatica__dados.xml");
    std::vector<std::int32_t> keys;
    for (const Row& row : table.rows) keys.push_back(row[0].AsInteger());
    // After the change log is applied, only keys 5 to 8 remain, each in its latest version.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(table.fields[0].kind, FieldKind::Autoinc);
    // This is one above the highest key read, 8.
    EXPECT_EQ(table.autoIncValue, 9);
    EXPECT_EQ(Cell(table, 0, "Descricao"), Value::Text("Ex IF"));
    EXPECT_EQ(Cell(table, 3, "Descricao"), Value::Text("prova"));
    std::string memos;
    // The memos of all rows are joined, so each check passes whichever row holds the snippet.
    for (std::size_t row = 0; row < table.rows.size(); ++row) memos += Cell(table, row, "Programa").AsText();
    // Windows-1252 bytes come out as UTF-8 text. The CRLF line breaks, the tab and the escaped
    // quotes of the memo survive.
    EXPECT_NE(memos.find("printf(\u201C\u00FAltima execu\u00E7\u00E3o\u201D);\r\n"), std::string::npos);
    EXPECT_NE(memos.find("scanf (\"%f\", &aluno[i].CR);"), std::string::npos);
    EXPECT_NE(memos.find("{\r\n \tfor (i==0; i<2;i++)"), std::string::npos);
}

TEST(RealDatapackets, Utf8FilesWithChangeLogs)
{
    const Table country = Read("StephenADG_JvDBGrid__country.xml");
    // The changed Argentina row (RowState 12, last in the file) takes the place of the first.
    EXPECT_EQ(Cell(country, 0, "Name"), Value::Text("Argentina"));
    EXPECT_EQ(Cell(country, 0, "Text"),
              Value::Text("This is memo line 1\r\nThis is memo line 2\r\nThis is memo line 3\r\nThis is memo line 4\r\n"));
    EXPECT_EQ(Cell(country, 17, "Name"), Value::Text("Venezuela"));
    // A float field is read as a Real, not as text.
    EXPECT_EQ(Cell(country, 2, "Area"), Value::Real(8511196));

    const Table japanese = Read("drtre001_LocalClientDataSetSample__TestTable.xml");
    // A field name in UTF-8 is kept as written, full-width letters included.
    EXPECT_EQ(japanese.fields[0].name, "Ｎｏ");
    EXPECT_EQ(Cell(japanese, 2, "Field1"), Value::Text("フィールド１"));

    const Table clientes = Read("pedrofamendes_testedelphi__clientes.xml");
    EXPECT_EQ(Cell(clientes, 0, "CIDADE"), Value::Text("Belo Horizonte"));
    EXPECT_EQ(Cell(clientes, 0, "NUMERO"), Value::Int(1091));
    // A field the row does not give reads as null.
    EXPECT_TRUE(Cell(clientes, 0, "ID").IsNull());
}

TEST(RealDatapackets, MoneyDatesAndTypesOfOtherWriters)
{
    const Table orders = Read("Embarcadero_RADStudio10.4Demos__Data_orders.xml");
    EXPECT_EQ(orders.fields[orders.FieldIndex("ItemsTotal")].kind, FieldKind::Money);
    // A money field is compared as a whole number of reais.
    EXPECT_EQ(Cell(orders, 1, "AmountPaid"), Value::Cash(Money::FromReais(7885)));
    // The dateTime value is not converted. Its text is kept exactly as read.
    EXPECT_EQ(Cell(orders, 0, "ShipDate"), Value::Text("19880503T12:00:00000"));  // dateTime kept
    EXPECT_TRUE(orders.fields[orders.FieldIndex("EmpNo")].required);
    EXPECT_FALSE(orders.fields[orders.FieldIndex("OrderNo")].required);

    const Table reservat = Read("Embarcadero_RADStudio10.4Demos__Data_reservat.xml");
    EXPECT_EQ(Cell(reservat, 0, "Card_Exp"), Value::Date(EncodeDate(1996, 11, 30)));
    EXPECT_EQ(Cell(reservat, 0, "Amt_Paid"), Value::Cash(Money::FromReais(20)));
    // The boolean value is kept as text.
    EXPECT_EQ(Cell(reservat, 0, "Paid"), Value::Text("TRUE"));
    EXPECT_EQ(reservat.fields[0].kind, FieldKind::Autoinc);

    const Table mapTable = Read("MarcoDelphiBooks_MasteringDelphi7__22_MapTable_cdsdatapacket.xml");
    // storedType keeps the declared field type name as written in the file.
    EXPECT_EQ(mapTable.fields[mapTable.FieldIndex("LASTINVOICEDATE")].storedType, "SQLdateTime");

    const Table temp = Read("itasouza_ClientDataSetEmMemoria__ClientDataSet_temp.xml");
    // The value stays text, and the field attribute the reader does not model is kept in extra.
    EXPECT_EQ(Cell(temp, 0, "valor"), Value::Text("646.00"));
    EXPECT_EQ(temp.fields[2].extra, (std::vector<FieldAttribute>{{"DECIMALS", "2"}}));
}

TEST(RealDatapackets, EveryFileWritesAndReadsBackTheSame)
{
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".xml") continue;
        const Table table = Read(entry.path().filename().string());
        std::string error;
        // Writes the table back to bytes. On failure the result is empty and `error` holds the
        // reason.
        const std::optional<std::string> bytes = TableToBytes(table, &error);
        if (!bytes) {
            // Only the field name "Ｎｏ" cannot be an attribute name in Windows-1252.
            EXPECT_EQ(entry.path().filename(), "drtre001_LocalClientDataSetSample__TestTable.xml") << error;
            continue;
        }
        // The round trip must give back the same fields, rows and params. "again" is only the name
        // used in error text.
        const TableReadResult again = ReadTableBytes(*bytes, "again");
        ASSERT_TRUE(again.ok()) << entry.path() << ": " << again.error->Text();
        EXPECT_EQ(again.table.fields, table.fields) << entry.path();
        EXPECT_EQ(again.table.rows, table.rows) << entry.path();
        EXPECT_EQ(again.table.params, table.params) << entry.path();
    }
}

TEST(RealDatapackets, CsvExportHasOneRecordPerRowPlusTheHeader)
{
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".xml") continue;
        const Table table = Read(entry.path().filename().string());
        const std::string csv = TableToCsv(table);
        // One header record plus one per row, whatever line breaks the memo values contain.
        EXPECT_EQ(CountCsvRecords(csv), static_cast<int>(table.rows.size()) + 1) << entry.path();
        // Every export starts with the UTF-8 byte order mark.
        EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    }
}

}  // namespace
}  // namespace kelvora
