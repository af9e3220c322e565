/*
 * Tests the table file format. TableToBytes and WriteTableFile turn a Table into the XML data
 * packet layout; ReadTableBytes and ReadTableFile parse it back into fields, rows, params and the
 * next autoinc key, or refuse it with an error carrying file, line and reason. Most tests build a
 * table, write it, look for exact fragments of the bytes, then read it back and compare. Files
 * under the fixtures' tables folder supply other encodings, change logs, other writers' field
 * types, damaged files and fuzz findings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/DateTime.h"
#include "data/TableFile.h"
#include "support/TablePrinters.h"
#include "support/TempFolder.h"

namespace kelvora {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(KELVORA_FIXTURES_DIR) / "tables";

// The error text is built only when there is an error, and the table is returned either way, so a
// failing test goes on to report its later mismatches.
Table ReadOk(const std::filesystem::path& file)
{
    TableReadResult read = ReadTableFile(file);
    EXPECT_TRUE(read.ok()) << (read.error ? read.error->Text() : "");
    return read.table;
}

Table ReadBytesOk(const std::string& bytes)
{
    // The name appears in errors only, as the file name.
    TableReadResult read = ReadTableBytes(bytes, "memória");
    EXPECT_TRUE(read.ok()) << (read.error ? read.error->Text() : "");
    return read.table;
}

std::string Bytes(const Table& table)
{
    std::string error;
    const std::optional<std::string> bytes = TableToBytes(table, &error);
    EXPECT_TRUE(bytes.has_value()) << error;
    // A refused write gives an empty string, which then also fails to read, so the test stops
    // there.
    return bytes.value_or("");
}

// A table of every kind the program's tables use.
Table EveryKind()
{
    // One field of each kind except Other.
    return Table::WithFields({FieldDef::Autoinc("ID"), FieldDef::Integer("ID_DOM"),
                              FieldDef::Text("DESCRICAO", 40), FieldDef::MoneyField("VALOR"),
                              FieldDef::Date("DATA"), FieldDef::Float("INSSTOTAL")});
}

TEST(TableFile, WritesTheDocumentLayoutByteForByte)
{
    Table table = EveryKind();
    table.rows.push_back({Value::Int(1), Value::Int(-5), Value::Text("Férias \"já\" & <mais>"),
                          Value::Cash(Money::FromCents(123456)), Value::Date(EncodeDate(2000, 1, 1)),
                          Value::Real(0.1)});
    table.rows.push_back({Value::Int(2), Value(), Value(), Value(), Value(), Value()});
    table.autoIncValue = 3;
    // Two spaces follow the XML declaration, and the whole document is on one line. Text is in
    // code-page bytes with quote, ampersand and angle brackets escaped. Money is written with only
    // the decimals it needs ("1234.56"), and dates as yyyymmdd. Row 2 holds only ID because null
    // values are left out as attributes.
    const std::string expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\" readonly=\"true\" SUBTYPE=\"Autoinc\"/>"
        "<FIELD attrname=\"ID_DOM\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"40\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
        "<FIELD attrname=\"INSSTOTAL\" fieldtype=\"r8\"/>"
        "</FIELDS><PARAMS AUTOINCVALUE=\"3\"/></METADATA><ROWDATA>"
        "<ROW ID=\"1\" ID_DOM=\"-5\" DESCRICAO=\"F\xE9rias &quot;j\xE1&quot; &amp; &lt;mais&gt;\""
        " VALOR=\"1234.56\" DATA=\"20000101\" INSSTOTAL=\"0.1\"/>"
        "<ROW ID=\"2\"/>"
        "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(Bytes(table), expected);
}

TEST(TableFile, EmptyTableHasEmptyRowDataAndReadsBackWithItsFields)
{
    const Table table = EveryKind();
    const std::string bytes = Bytes(table);
    EXPECT_NE(bytes.find("<ROWDATA></ROWDATA>"), std::string::npos);
    const Table read = ReadBytesOk(bytes);
    EXPECT_EQ(read.fields, table.fields);
    EXPECT_TRUE(read.rows.empty());
    // With no rows, the read gives 1 as the next key.
    EXPECT_EQ(read.autoIncValue, 1);
}

TEST(TableFile, EveryEscapeSurvivesWriteAndRead)
{
    Table table = Table::WithFields({FieldDef::Text("T", 200)});
    const std::string text = "aspas \" e ' & < > \\ tab\t cr\r lf\n fim";
    table.rows.push_back({Value::Text(text)});
    const std::string bytes = Bytes(table);
    // Backslash, tab, CR and LF are written as three-digit decimal references, and the apostrophe
    // as &apos;.
    EXPECT_NE(bytes.find("aspas &quot; e &apos; &amp; &lt; &gt; &#092; tab&#009; cr&#013; lf&#010; fim"),
              std::string::npos);
    EXPECT_EQ(ReadBytesOk(bytes).rows.at(0).at(0), Value::Text(text));
}

TEST(TableFile, ValuesOfEveryKindReadBackTheSame)
{
    struct Case {
        FieldDef field;
        Value value;
        std::string stored;  // the attribute text on disk
    };
    // Edge values: the lowest i4; money at its fourth decimal and past nine digits; floats in
    // their shortest round-trip form without exponents ("0.30000000000000004", 1e20, -2.5e-7);
    // year 1 padded to "00010101"; text stored as single code-page bytes.
    const std::vector<Case> cases = {
        {FieldDef::Integer("N"), Value::Int(-2147483647 - 1), "-2147483648"},
        {FieldDef::MoneyField("M"), Value::Cash(Money::FromScaled(-1)), "-0.0001"},
        {FieldDef::MoneyField("M"), Value::Cash(Money::FromReais(1000000)), "1000000"},
        {FieldDef::MoneyField("M"), Value::Cash(Money::FromCents(12345678901)), "123456789.01"},
        {FieldDef::Float("F"), Value::Real(0.1 + 0.2), "0.30000000000000004"},
        {FieldDef::Float("F"), Value::Real(1e20), "100000000000000000000"},
        {FieldDef::Float("F"), Value::Real(-2.5e-7), "-0.00000025"},
        {FieldDef::Date("D"), Value::Date(EncodeDate(2011, 3, 5)), "20110305"},
        {FieldDef::Date("D"), Value::Date(EncodeDate(1, 1, 1)), "00010101"},
        {FieldDef::Text("T", 5), Value::Text("ÇÃO"), "\xC7\xC3O"},
    };
    for (const Case& c : cases) {
        Table table = Table::WithFields({c.field});
        table.rows.push_back({c.value});
        const std::string bytes = Bytes(table);
        // Searching for `="stored"/>` also checks that the value is the row's last attribute.
        EXPECT_NE(bytes.find("=\"" + c.stored + "\"/>"), std::string::npos) << c.stored << "\n" << bytes;
        EXPECT_EQ(ReadBytesOk(bytes).rows.at(0).at(0), c.value) << c.stored;
    }
}

TEST(TableFile, NullMoneyIsAMissingAttributeAndReadsBackAsNullNotZero)
{
    Table table = Table::WithFields({FieldDef::Integer("ID"), FieldDef::MoneyField("VALOR")});
    table.rows.push_back({Value::Int(7), Value()});
    table.rows.push_back({Value::Int(8), Value::Cash(Money())});
    const std::string bytes = Bytes(table);
    // Null leaves out the attribute, while zero is written as "0", so the two stay apart on
    // reading.
    EXPECT_NE(bytes.find("<ROW ID=\"7\"/><ROW ID=\"8\" VALOR=\"0\"/>"), std::string::npos);
    const Table read = ReadBytesOk(bytes);
    EXPECT_TRUE(read.rows[0][1].IsNull());
    EXPECT_EQ(read.rows[1][1], Value::Cash(Money()));
}

TEST(TableFile, MoneyFromOtherWritersIsRoundedToFourDecimals)
{
    const std::string head = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
                             "<METADATA><FIELDS><FIELD attrname=\"M\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                             "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    // Money is scaled by 10000 and rounded to four decimals. "0.30000000000000004" gives 3000,
    // "1.5E3" gives 15000000, "2.00005" rounds up to 20001, and "646" gives 6460000.
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"0.30000000000000004", 3000}, {"1.5E3", 15000000}, {"2.00005", 20001},
        {"-7.25", -72500}, {"646", 6460000}};
    for (const auto& [text, scaled] : cases) {
        const Table read = ReadBytesOk(head + "<ROW M=\"" + text + "\"/></ROWDATA></DATAPACKET>");
        EXPECT_EQ(read.rows.at(0).at(0), Value::Cash(Money::FromScaled(scaled))) << text;
    }
}

TEST(TableFile, TextOutsideTheCodePageIsWrittenAsReferencesAndKept)
{
    Table table = Table::WithFields({FieldDef::Text("T", 50)});
    table.rows.push_back({Value::Text("Ελλάδα €5 テスト")});
    const std::string bytes = Bytes(table);
    // The literal is split because a hex escape takes every hex digit after it, so "\x805" would
    // be one escape. Greek and Japanese letters become decimal references, while € stays one byte.
    EXPECT_NE(bytes.find("&#917;&#955;&#955;&#940;&#948;&#945; \x80" "5 &#12486;"), std::string::npos);
    EXPECT_EQ(ReadBytesOk(bytes).rows.at(0).at(0), Value::Text("Ελλάδα €5 テスト"));
}

TEST(TableFile, CodePageTextThatLooksLikeUtf8IsWrittenSoItReadsBackUnchanged)
{
    // "Ã©" in Windows-1252 is the UTF-8 of "é": a plain write would read back as "é".
    Table table = Table::WithFields({FieldDef::Text("T", 50)});
    table.rows.push_back({Value::Text("Ã©")});
    const std::string bytes = Bytes(table);
    // Writing both characters as references stops the reader from decoding the bytes as UTF-8.
    EXPECT_NE(bytes.find("T=\"&#195;&#169;\""), std::string::npos) << bytes;
    EXPECT_EQ(ReadBytesOk(bytes).rows.at(0).at(0), Value::Text("Ã©"));
}

TEST(TableFile, NextKeyAfterDeletingTheLastRowIsNotReused)
{
    Table table = Table::WithFields({FieldDef::Autoinc("ID"), FieldDef::Text("NOME", 10)});
    for (int key = 1; key <= 3; ++key) table.rows.push_back({Value::Int(key), Value::Text("x")});
    table.autoIncValue = 4;
    Table read = ReadBytesOk(Bytes(table));
    read.rows.pop_back();
    const Table again = ReadBytesOk(Bytes(read));
    // After the last row is dropped, the next key must stay 4 rather than fall back to 3, so key 3
    // is never handed out again.
    EXPECT_EQ(again.autoIncValue, 4);
}

TEST(TableFile, NextKeyIsPastEveryKeyEvenWhenTheFileStatesLess)
{
    const Table read = ReadBytesOk(
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"ID\" fieldtype=\"i4\" "
        "SUBTYPE=\"Autoinc\"/></FIELDS><PARAMS AUTOINCVALUE=\"2\"/></METADATA><ROWDATA>"
        "<ROW ID=\"1\"/><ROW ID=\"9\"/></ROWDATA></DATAPACKET>");
    // The file states 2, but ID 9 exists, so the next key is raised to 10.
    EXPECT_EQ(read.autoIncValue, 10);
}

TEST(TableFile, EveryEncodingFixtureReadsToTheSameTable)
{
    const Table reference = ReadOk(kFixtures / "cp1252.xml");
    ASSERT_EQ(reference.rows.size(), 2u);
    EXPECT_EQ(reference.rows[0][1], Value::Text("Férias de março – 1/3 \"abono\""));
    EXPECT_EQ(reference.rows[1][1], Value::Text("Salário € ção ÇÃO"));
    EXPECT_EQ(reference.rows[0][2], Value::Cash(Money::FromCents(123456)));
    EXPECT_EQ(reference.rows[0][3], Value::Date(EncodeDate(2011, 3, 1)));
    EXPECT_TRUE(reference.rows[1][3].IsNull());
    // Three UTF-8 forms (declared, undeclared, with byte order mark) must give the same fields and
    // rows as the code-page fixture.
    for (const char* name : {"utf8.xml", "utf8-undeclared.xml", "utf8-bom.xml"}) {
        const Table read = ReadOk(kFixtures / name);
        EXPECT_EQ(read.fields, reference.fields) << name;
        EXPECT_EQ(read.rows, reference.rows) << name;
    }
    const Table latin1 = ReadOk(kFixtures / "latin1-declared.xml");
    // The Latin-1 declared fixture is expected to read "E" where the others read "€".
    EXPECT_EQ(latin1.rows.at(1).at(1), Value::Text("Salário E ção ÇÃO"));
}

TEST(TableFile, ChangeLogIsMergedIntoTheRowsAsTheyStand)
{
    const Table read = ReadOk(kFixtures / "changelog.xml");
    std::vector<std::string> names;
    for (const Row& row : read.rows) names.push_back(row[0].AsText());
    // Older versions and deleted rows are gone; changed rows keep their place.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B2", "D", "E2"}));
    // The row that kept its place holds its newer value, 55.
    EXPECT_EQ(read.rows[3][1], Value::Int(55));
    // The log itself is not kept (the rows are plain now); other properties are.
    EXPECT_EQ(read.params, (std::vector<TableParam>{{"LCID", "1046"}}));
    const std::string bytes = Bytes(read);
    EXPECT_EQ(bytes.find("RowState"), std::string::npos);
    EXPECT_EQ(bytes.find("CHANGE_LOG"), std::string::npos);
    // Writing back leaves out the change log and row states but keeps the LCID property.
    EXPECT_NE(bytes.find("<PARAMS LCID=\"1046\"/>"), std::string::npos);
}

TEST(TableFile, TypesOfOtherWritersAreKeptAndWrittenBack)
{
    const Table read = ReadOk(kFixtures / "other-types.xml");
    ASSERT_EQ(read.fields.size(), 5u);
    EXPECT_TRUE(read.fields[0].required);
    EXPECT_EQ(read.fields[1].kind, FieldKind::Other);
    EXPECT_EQ(read.fields[1].storedType, "dateTime");
    EXPECT_EQ(read.rows.at(0).at(1), Value::Text("19950202T01:05:03000"));
    EXPECT_EQ(read.rows[0][4], Value::Text("linha 1\r\nlinha 2"));
    const std::string bytes = Bytes(read);
    // Each fragment must come back exactly: the required flag, the unknown field types with their
    // DECIMALS, WIDTH and SUBTYPE, the properties in their read order, and the raw texts of
    // dateTime, boolean, fixed and bin.hex values.
    for (const char* part :
         {"<FIELD attrname=\"ID\" fieldtype=\"i4\" required=\"true\"/>",
          "<FIELD attrname=\"PRECO\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"32\"/>",
          "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"200\"/>",
          "<PARAMS DEFAULT_ORDER=\"1\" PRIMARY_KEY=\"1\" LCID=\"1046\"/>",
          "QUANDO=\"19950202T01:05:03000\" ATIVO=\"TRUE\" PRECO=\"646.00\" OBS=\"linha 1&#013;&#010;linha 2\""}) {
        EXPECT_NE(bytes.find(part), std::string::npos) << part;
    }
    const Table again = ReadBytesOk(bytes);
    EXPECT_EQ(again.fields, read.fields);
    EXPECT_EQ(again.rows, read.rows);
}

TEST(TableFile, DeclarationInsertedBetweenOthersReadsAsNullInOldRows)
{
    // What the schema upgrade does to a file: a declaration added in the middle of FIELDS.
    const Table read = ReadBytesOk(
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"DIAS_FALTA\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"SEM_INSS\" fieldtype=\"string\" WIDTH=\"1\"/>"
        "<FIELD attrname=\"COM_FALTAS\" fieldtype=\"string\" WIDTH=\"1\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA><ROW DIAS_FALTA=\"2\" COM_FALTAS=\"S\"/></ROWDATA></DATAPACKET>");
    ASSERT_EQ(read.fields.size(), 3u);
    EXPECT_EQ(read.fields[1].width, 1);
    // The old row has no attribute for the inserted field, so it reads null, and the next field is
    // still matched by name.
    EXPECT_TRUE(read.rows.at(0)[1].IsNull());
    EXPECT_EQ(read.rows[0][2], Value::Text("S"));
}

TEST(TableFile, DamagedFilesAreRefusedWithFileLineAndReason)
{
    struct Case {
        const char* file;
        int line;
        const char* reason;  // a part of the reason
    };
    // Each line is where the reader reports the fault in that fixture; each reason is matched only
    // as a substring.
    const std::vector<Case> cases = {
        {"empty.xml", 1, "XML inválido"},
        {"truncated.xml", 8, "XML inválido"},
        {"not-datapacket.xml", 2, "falta o elemento DATAPACKET"},
        {"no-fields.xml", 2, "METADATA/FIELDS"},
        {"no-rowdata.xml", 2, "falta o elemento ROWDATA"},
        {"bad-integer.xml", 8, "valor inválido para o campo ID (tipo i4): \"dois\""},
        {"bad-date.xml", 8, "valor inválido para o campo DATA (tipo date): \"20110231\""},
        {"bad-money.xml", 8, "valor inválido para o campo VALOR (tipo r8): \"10,50\""},
        {"undeclared-field.xml", 8, "campo não declarado: TIPO"},
        {"duplicate-field.xml", 4, "campo declarado duas vezes: ID"},
        {"unsupported-encoding.xml", 1, "codificação não suportada: ebcdic-cp-us"},
        {"bad-autoincvalue.xml", 6, "AUTOINCVALUE inválido"},
        {"field-without-type.xml", 4, "o campo DATA não tem tipo"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = kFixtures / "damaged" / c.file;
        const TableReadResult read = ReadTableFile(file);
        ASSERT_FALSE(read.ok()) << c.file;
        EXPECT_EQ(read.error->file, file.string());
        EXPECT_EQ(read.error->line, c.line) << c.file << ": " << read.error->Text();
        EXPECT_NE(read.error->reason.find(c.reason), std::string::npos) << read.error->Text();
    }
}

TEST(TableFile, MissingFileAndFolderAreRefused)
{
    test::TempFolder folder;
    TableReadResult read = ReadTableFile(folder.Path() / "Folha.xml");
    ASSERT_FALSE(read.ok());
    // Exact text: path, colon, then the reason.
    EXPECT_EQ(read.error->Text(), (folder.Path() / "Folha.xml").string() + ": arquivo não encontrado");
    read = ReadTableFile(folder.Path());
    ASSERT_FALSE(read.ok());
    // A folder in place of the file is refused with a reason of its own.
    EXPECT_EQ(read.error->reason, "não é um arquivo comum");
}

TEST(TableFile, WriteTableFileReplacesTheFileAndReadsBack)
{
    test::TempFolder folder;
    const std::filesystem::path file = folder.Write("Folha.xml", "velho");
    Table table = EveryKind();
    table.rows.push_back({Value::Int(1), Value::Int(2), Value::Text("SAL"), Value::Cash(Money::FromReais(545)),
                          Value(), Value()});
    // An empty optional means success, and it replaces the file's old "velho" bytes.
    ASSERT_FALSE(WriteTableFile(table, file).has_value());
    const Table read = ReadOk(file);
    EXPECT_EQ(read.rows, table.rows);
}

TEST(TableFile, FieldNameTheCodePageCannotHoldIsRefusedOnWrite)
{
    // Full-width letters lie outside the code page, so the write is refused as a whole and not
    // escaped.
    Table table = Table::WithFields({FieldDef::Integer("Ｎｏ")});
    std::string error;
    EXPECT_FALSE(TableToBytes(table, &error).has_value());
    EXPECT_NE(error.find("nome de campo"), std::string::npos);
    test::TempFolder folder;
    const std::optional<TableError> failure = WriteTableFile(table, folder.Path() / "x.xml");
    ASSERT_TRUE(failure.has_value());
    // A refused write leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.xml"));
}

// Inputs the fuzzer found: each read to a table that wrote back differently or not at all.
// Whatever the reader accepts must write and read back to the same table.
TEST(TableFile, FuzzFindingsReadBackUnchangedOrAreRefused)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures / "fuzz")) {
        ++files;
        const std::string bytes = test::ReadFileBytes(entry.path());
        const TableReadResult first = ReadTableBytes(bytes, entry.path().filename().string());
        if (!first.ok()) {
            // Refusing is allowed, but only with a reason.
            EXPECT_FALSE(first.error->reason.empty());
            continue;
        }
        std::string error;
        const std::optional<std::string> written = TableToBytes(first.table, &error);
        if (!written) {
            // rfind with position 0 checks that the error starts with "nome de campo"; that is the
            // only reason a read table may fail to write.
            EXPECT_EQ(error.rfind("nome de campo", 0), 0u) << entry.path() << ": " << error;
            continue;
        }
        const TableReadResult second = ReadTableBytes(*written, "again");
        ASSERT_TRUE(second.ok()) << entry.path() << ": " << second.error->Text();
        EXPECT_EQ(second.table.fields, first.table.fields) << entry.path();
        EXPECT_EQ(second.table.rows, first.table.rows) << entry.path();
        EXPECT_EQ(second.table.params, first.table.params) << entry.path();
        EXPECT_EQ(second.table.autoIncValue, first.table.autoIncValue) << entry.path();
    }
    // At least five files must have been checked, so an empty or missing folder cannot pass
    // silently.
    EXPECT_GE(files, 5);
}

TEST(TableFile, FuzzFindingsAreRefusedForTheRightReason)
{
    const TableReadResult pastUnicode = ReadTableFile(kFixtures / "fuzz" / "reference-past-unicode.xml");
    ASSERT_FALSE(pastUnicode.ok());
    EXPECT_NE(pastUnicode.error->reason.find("caractere inválido"), std::string::npos);
    const TableReadResult property = ReadTableFile(kFixtures / "fuzz" / "property-name-outside-ascii.xml");
    ASSERT_FALSE(property.ok());
    EXPECT_NE(property.error->reason.find("nome de propriedade inválido"), std::string::npos);
    const Table autoinc = ReadOk(kFixtures / "fuzz" / "autoinc-without-readonly.xml");
    // An autoinc field declared without readonly is read as readonly.
    EXPECT_TRUE(autoinc.fields.at(0).readonly);
}

// The XML parser's own descriptions are English: the reader says what is wrong in Portuguese.
TEST(TableFile, XmlFaultsAreDescribedInPortuguese)
{
    const struct {
        const char* bytes;
        const char* reason;
    } cases[] = {
        {"", "XML inválido: não há nenhum elemento no documento"},
        {"<DATAPACKET></ROWDATA>", "XML inválido: início e fim de elemento não correspondem"},
        {"<DATAPACKET><ROW ID=1/></DATAPACKET>", "XML inválido: atributo malformado"},
        {"<DATAPACKET><!-- sem fim", "XML inválido: comentário malformado"},
        {"<DATAPACKET><ROW", "XML inválido: início de elemento malformado"},
        {"<DATAPACKET>", "XML inválido: início e fim de elemento não correspondem"},
        {"<DATAPACKET></DATAPACKET", "XML inválido: fim de elemento malformado"},
    };
    // The reasons must match exactly, so the parser's English wording never leaks through.
    for (const auto& c : cases) {
        const TableReadResult read = ReadTableBytes(c.bytes, "x.xml");
        ASSERT_FALSE(read.ok()) << c.bytes;
        EXPECT_EQ(read.error->reason, c.reason) << c.bytes;
    }
}

}  // namespace
}  // namespace kelvora
