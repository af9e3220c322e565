// The quick reading of plain rows: what it takes must read exactly as the full XML parse reads
// it, and what it leaves to the parse must be everything out of the ordinary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RowScanner.h"
#include "data/TableFile.h"
#include "support/TablePrinters.h"

namespace kelvora {
namespace {

// Every row of `rows` as "NAME=value|NAME=value", or "unusual" where the scanner stops.
std::vector<std::string> Scan(const std::string& rows)
{
    std::vector<std::string> out;
    RowScanner scanner(rows);
    std::vector<RowAttribute> attributes;
    for (;;) {
        const RowScanner::Step step = scanner.Next(attributes);
        if (step == RowScanner::Step::End) return out;
        if (step == RowScanner::Step::Unusual) {
            out.push_back("unusual");
            return out;
        }
        std::string row;
        for (const RowAttribute& attribute : attributes) {
            if (!row.empty()) row += "|";
            row.append(attribute.name).append("=").append(attribute.value);
        }
        out.push_back(row);
    }
}

TEST(RowScanner, ReadsPlainRowsWithTheirEscapesUndone)
{
    struct Case {
        std::string rows;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {" \r\n\t ", {}},
        {"<ROW ID=\"1\" MES=\"2011-07\"/><ROW ID=\"2\"/>", {"ID=1|MES=2011-07", "ID=2"}},
        {"\n  <ROW ID='1' T=\"a'b\" U='a\"b'  />\r\n", {"ID=1|T=a'b|U=a\"b"}},
        {"<ROW/><ROW></ROW>", {"", ""}},
        {"<ROW T=\"&lt;&gt;&amp;&quot;&apos;\"/>", {"T=<>&\"'"}},
        {"<ROW T=\"Sal&#225;rio &#xE9; &#x20AC;&#128512;\" U=\"x &amp; y\" V=\"plain\"/>",
         {"T=Salário é €😀|U=x & y|V=plain"}},
        {"<ROW T=\"a > b\" x:y-z.1=\"\"/>", {"T=a > b|x:y-z.1="}},
    };
    for (const Case& c : cases) EXPECT_EQ(Scan(c.rows), c.expected) << c.rows;
}

TEST(RowScanner, LeavesEverythingOutOfTheOrdinaryToTheParser)
{
    // After the rows it read, "unusual" where the construct is.
    const std::vector<std::string> cases = {
        "<!-- x -->",
        "<![CDATA[x]]>",
        "<?pi x?>",
        "texto",
        "<ROWS ID=\"1\"/>",
        "<ROW ID=\"1\">texto</ROW>",
        "<ROW ID=\"1\"></ROW >",
        "<ROW ID=\"1\"",
        "<ROW ID=\"1",
        "<ROW ID=\"1\"ID_DOM=\"2\"/>",
        "<ROW ID = \"1\"/>",
        "<ROW ID=1/>",
        "<ROW 1D=\"1\"/>",
        "<ROW T=\"a\tb\"/>",
        "<ROW T=\"a\nb\"/>",
        "<ROW T=\"a\r\nb\"/>",
        "<ROW T=\"a<b\"/>",
        "<ROW T=\"&nbsp;\"/>",
        "<ROW T=\"a & b\"/>",
        "<ROW T=\"&#X41;\"/>",
        "<ROW T=\"&#0;\"/>",
        "<ROW T=\"&#xD800;\"/>",
        "<ROW T=\"&#x110000;\"/>",
        "<ROW T=\"&#;\"/>",
        "<ROW T=\"&#12345678;\"/>",
    };
    for (const std::string& unusual : cases) {
        EXPECT_EQ(Scan("<ROW ID=\"1\"/>" + unusual), (std::vector<std::string>{"ID=1", "unusual"})) << unusual;
    }
}

// A file with one declared text field and the given ROWDATA content.
std::string FileWithRows(const std::string& rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
           "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"T\" fieldtype=\"string\" WIDTH=\"40\"/>"
           "</FIELDS><PARAMS/></METADATA><ROWDATA>"
           + rows + "</ROWDATA></DATAPACKET>";
}

TEST(RowScanner, TheTableReadsAsTheFullParseReadsIt)
{
    // Rows the scanner reads and rows it leaves to the parser, good and faulty: the reader's
    // result is the parser's in every case, table or fault.
    const std::vector<std::string> cases = {
        "<ROW ID=\"1\" T=\"a &amp; b &#xE9;\"/><ROW T='x' ID='2'/>",
        "<ROW ID=\"1\" T=\"a\tb\"/>",
        "<ROW ID=\"1\" T=\"a\r\nb\"/>",
        "<ROW ID=\"1\" T=\"a & b\"/>",
        "<ROW ID=\"1\" T=\"&#X41;\"/>",
        "<ROW ID=\"1\" T=\"&#1;\"/>",
        "<ROW ID=\"1\" T=\"&#xD800;\"/>",
        "<ROW ID=\"1\" T=\"a<b\"/>",
        "<ROW ID = \"1\" T=\"a\"/>",
        "<ROW ID=\"1\"T=\"a\"/>",
        "<ROW ID=\"1\" ID=\"2\"/>",
        "<ROW ID=\"x\"/>",
        "<ROW ID=\"1\" U=\"a\"/>",
        "<ROW ID=\"1\"/><!-- c --><ROW ID=\"2\"/>",
        "<ROW ID=\"1\" T=\"a\"></ROW><ROW ID=\"2\"/>",
        "<ROW ID=\"1\">x</ROW>",
        "<ROW ID=\"1\" RowState=\"4\"/>",
    };
    for (const std::string& rows : cases) {
        const std::string file = FileWithRows(rows);
        const TableReadResult quick = ReadTableBytes(file, "t.xml");
        const TableReadResult parsed = ReadTableBytesWithParser(file, "t.xml");
        ASSERT_EQ(quick.ok(), parsed.ok()) << rows;
        if (quick.ok()) {
            EXPECT_EQ(quick.table.rows, parsed.table.rows) << rows;
        } else {
            EXPECT_EQ(quick.error->Text(), parsed.error->Text()) << rows;
        }
    }
}

TEST(RowScanner, TakesEveryRowThisProgramWrites)
{
    // The quick path is the one taken for the program's own files: their rows never stop it.
    Table table = Table::WithFields({FieldDef::Autoinc("ID"), FieldDef::Text("T", 60)});
    const std::vector<std::string> texts = {"Salário", "a & b < c > d \"e\" 'f'", "linha 1\r\nlinha 2\tfim",
                                            "€ “aspas” – ő 😀", ""};
    for (std::size_t i = 0; i < texts.size(); ++i)
        table.rows.push_back({Value::Int(static_cast<int>(i) + 1), Value::Text(texts[i])});
    table.rows.push_back({Value::Int(9), Value()});
    const std::optional<std::string> bytes = TableToBytes(table);
    ASSERT_TRUE(bytes.has_value());
    const std::size_t begin = bytes->find("<ROWDATA>") + 9;
    const std::size_t end = bytes->find("</ROWDATA>");
    const std::vector<std::string> rows = Scan(bytes->substr(begin, end - begin));
    ASSERT_EQ(rows.size(), table.rows.size());
    for (const std::string& row : rows) EXPECT_NE(row, "unusual");
}

}  // namespace
}  // namespace kelvora
