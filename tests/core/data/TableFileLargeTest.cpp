// Tables far larger than the fixtures, as a data folder holds after years of pay sheets: they
// must read exactly as small ones do, faults and oddities included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "data/TableFile.h"
#include "support/TablePrinters.h"

namespace kelvora {
namespace {

constexpr int kRows = 3000;  // about 250 KB of rows

// Texts that repeat from row to row, and some that look like the markup around them.
const std::vector<std::string> kTexts = {
    "Salário base", "Férias <ROW ID=\"9\"/> e \"abono\"", "a & b < c > d", "€ “aspas” – ő",
    "", "Ã©", "linha 1\r\nlinha 2\tfim", "</ROWDATA>", "<!-- não é comentário -->"};

Table LargeTable()
{
    Table table = Table::WithFields({FieldDef::Autoinc("ID"), FieldDef::Integer("ID_DOM"),
                                     FieldDef::Text("DESCRICAO", 60), FieldDef::MoneyField("VALOR"),
                                     FieldDef::Date("DATA"), FieldDef::Float("INSSTOTAL"),
                                     FieldDef::Text("COMPL", 20)});
    for (int i = 0; i < kRows; ++i) {
        Row row{Value::Int(i + 1), Value::Int(i % 50), Value::Text(kTexts[i % kTexts.size()]),
                Value::Cash(Money::FromCents(i * 137 - 5000)), Value::Date(EncodeDate(1981 + i % 30, 1 + i % 12, 1 + i % 28)),
                Value::Real(i * 0.25), Value::Text("linha " + std::to_string(i))};
        if (i % 7 == 3) row[3] = Value();  // nulls here and there
        if (i % 11 == 5) row[2] = Value();
        table.rows.push_back(std::move(row));
    }
    table.autoIncValue = kRows + 1;
    return table;
}

std::string Bytes(const Table& table)
{
    std::string error;
    const std::optional<std::string> bytes = TableToBytes(table, &error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or("");
}

// The file with each row on a line of its own, as some tools leave it: row i (0-based) is on
// line i + 2.
std::string OneRowPerLine(const std::string& bytes)
{
    std::string lines;
    std::size_t from = 0;
    for (std::size_t at = bytes.find("<ROW"); at != std::string::npos; at = bytes.find("<ROW", at + 4)) {
        if (bytes.compare(at, 9, "<ROWDATA>") == 0) continue;
        lines.append(bytes, from, at - from).append("\n");
        from = at;
    }
    const std::size_t end = bytes.find("</ROWDATA>", from);
    return lines.append(bytes, from, end - from).append("\n").append(bytes, end);
}

// Puts `text` in front of row `row` (0-based) of a file made by OneRowPerLine.
std::string InsertBeforeRow(const std::string& lines, int row, const std::string& text)
{
    std::size_t at = 0;
    for (int line = 0; line < row + 1; ++line) at = lines.find('\n', at) + 1;
    return lines.substr(0, at) + text + lines.substr(at);
}

TEST(TableFileLarge, ReadsBackExactlyAsWritten)
{
    const Table table = LargeTable();
    const std::string bytes = Bytes(table);
    ASSERT_GT(bytes.size(), 200u * 1024);
    for (const std::string& file : {bytes, OneRowPerLine(bytes)}) {
        const TableReadResult read = ReadTableBytes(file, "Folha.xml");
        ASSERT_TRUE(read.ok()) << read.error->Text();
        EXPECT_EQ(read.table.fields, table.fields);
        ASSERT_EQ(read.table.rows.size(), table.rows.size());
        for (std::size_t i = 0; i < table.rows.size(); ++i) ASSERT_EQ(read.table.rows[i], table.rows[i]) << "row " << i;
        EXPECT_EQ(read.table.autoIncValue, kRows + 1);
    }
}

TEST(TableFileLarge, WhatLiesAmongTheRowsReadsAsInASmallFile)
{
    const Table table = LargeTable();
    const std::string lines = OneRowPerLine(Bytes(table));
    struct Case {
        const char* what;
        std::string inserted;  // before row 1700, on its line (line 1702)
        bool ok;
        int line;            // of the fault
        std::string reason;  // a part of the reason
    };
    const std::vector<Case> cases = {
        {"comment", "<!-- <ROW ID=\"1\"/> -->", true, 0, ""},
        {"text between rows", "texto solto ", true, 0, ""},
        {"character data", "<![CDATA[<ROW ID=\"1\"/>]]>", true, 0, ""},
        {"processing instruction", "<?pi <ROW ?>", true, 0, ""},
        {"document type", "<!DOCTYPE x>", false, 1702, "XML inválido"},
        {"unclosed comment", "<!-- <ROW ID=\"1\"/>", false, kRows + 2, "XML inválido"},  // at the end
        {"zero byte", std::string(1, '\0'), false, 1702, "XML inválido"},
        {"stray end tag", "</ROW>", false, 1702, "XML inválido"},
        {"bad money", "<ROW ID=\"9999\" VALOR=\"10,50\"/>", false, 1702,
         "valor inválido para o campo VALOR (tipo r8): \"10,50\""},
        {"undeclared field", "<ROW ID=\"9999\" TIPO=\"1\"/>", false, 1702, "campo não declarado: TIPO"},
        {"invalid character", "<ROW ID=\"9999\" COMPL=\"&#xD800;\"/>", false, 1702,
         "caractere inválido no campo COMPL"},
        {"another element", "<LINHA ID=\"9999\"/>", false, 1702, "elemento inesperado em ROWDATA: LINHA"},
    };
    for (const Case& c : cases) {
        const TableReadResult read = ReadTableBytes(InsertBeforeRow(lines, 1700, c.inserted), "Folha.xml");
        ASSERT_EQ(read.ok(), c.ok) << c.what << ": " << (read.error ? read.error->Text() : "");
        if (c.ok) {
            EXPECT_EQ(read.table.rows, table.rows) << c.what;
            continue;
        }
        EXPECT_EQ(read.error->line, c.line) << c.what << ": " << read.error->Text();
        EXPECT_NE(read.error->reason.find(c.reason), std::string::npos) << c.what << ": " << read.error->Text();
    }
}

TEST(TableFileLarge, ChangeLogOfALargeTableIsMerged)
{
    // Another writer's change log: row 2 of the file is an older version of row 3000 (which
    // takes its place), row 4 was deleted.
    const Table table = LargeTable();
    std::string bytes = Bytes(table);
    bytes.replace(bytes.find("AUTOINCVALUE"), 0, "CHANGE_LOG=\"2 0 1 3000 2 8 4 0 2\" ");
    const auto markRow = [&](int id, int state) {
        const std::string row = "<ROW ID=\"" + std::to_string(id) + "\"";
        bytes.replace(bytes.find(row), row.size(), row + " RowState=\"" + std::to_string(state) + "\"");
    };
    markRow(2, 1);
    markRow(4, 2);
    markRow(3000, 8);
    const TableReadResult read = ReadTableBytes(bytes, "Folha.xml");
    ASSERT_TRUE(read.ok()) << read.error->Text();
    ASSERT_EQ(read.table.rows.size(), table.rows.size() - 2);
    EXPECT_EQ(read.table.rows[0], table.rows[0]);
    EXPECT_EQ(read.table.rows[1], table.rows[2999]);  // in the place of the row it replaced
    EXPECT_EQ(read.table.rows[2], table.rows[2]);
    EXPECT_EQ(read.table.rows[3], table.rows[4]);
    EXPECT_EQ(read.table.rows.back(), table.rows[2998]);
}

}  // namespace
}  // namespace kelvora
