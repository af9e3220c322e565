/*
 * Tests the CSV export. CsvValueText turns one field's value into the text a spreadsheet with
 * Brazilian settings reads. TableToCsv writes a whole table with a header row. CountCsvRecords
 * counts records, treating line breaks inside quoted values as part of the value.
 */
#include <gtest/gtest.h>

#include "common/DateTime.h"
#include "data/TableCsv.h"

namespace kelvora {
namespace {

// Kind Other carries only its stored type name, and that name picks the conversion in the
// dateTime, boolean, fixed, i2 and bin.hex cases.
FieldDef Other(const std::string& name, const std::string& type)
{
    FieldDef field;
    field.name = name;
    field.kind = FieldKind::Other;
    field.storedType = type;
    return field;
}

TEST(TableCsv, ValuesInTheFormsBrazilianSpreadsheetsRead)
{
    struct Case {
        FieldDef field;
        Value value;
        std::string text;
    };
    // Numbers use a decimal comma with no thousands separator (123456789 cents gives
    // "1234567,89"), and money keeps four places (FromScaled(-1) gives "-0,0001"). Dates are
    // day/month/year. A stored dateTime keeps its time unless the type is SQLdateTime at midnight,
    // and "ontem" is not a date so it passes through. Texts starting with =, +, - or @ get a
    // leading apostrophe, including bin.hex.
    const std::vector<Case> cases = {
        {FieldDef::Integer("N"), Value::Int(-42), "-42"},
        {FieldDef::MoneyField("M"), Value::Cash(Money::FromCents(123456789)), "1234567,89"},
        {FieldDef::MoneyField("M"), Value::Cash(Money::FromScaled(-1)), "-0,0001"},
        {FieldDef::Float("F"), Value::Real(0.08), "0,08"},
        {FieldDef::Date("D"), Value::Date(EncodeDate(2011, 3, 5)), "05/03/2011"},
        {FieldDef::Text("T"), Value::Text("Maria José"), "Maria José"},
        {FieldDef::Text("T"), Value(), ""},
        {Other("W", "dateTime"), Value::Text("19880503T12:00:00000"), "03/05/1988 12:00:00"},
        {Other("W", "dateTime"), Value::Text("19881228"), "28/12/1988"},
        {Other("W", "SQLdateTime"), Value::Text("19950201T00:00:00000"), "01/02/1995"},
        {Other("W", "dateTime"), Value::Text("ontem"), "ontem"},
        {Other("B", "boolean"), Value::Text("TRUE"), "VERDADEIRO"},
        {Other("B", "boolean"), Value::Text("FALSE"), "FALSO"},
        {Other("X", "fixed"), Value::Text("646.00"), "646,00"},
        {Other("X", "i2"), Value::Text("-5"), "-5"},
        {Other("X", "bin.hex"), Value::Text("=1+1"), "'=1+1"},
        // Texts a spreadsheet would run as formulas are shown as texts.
        {FieldDef::Text("T"), Value::Text("=HYPERLINK(\"http://x\")"), "'=HYPERLINK(\"http://x\")"},
        {FieldDef::Text("T"), Value::Text("+55 11"), "'+55 11"},
        {FieldDef::Text("T"), Value::Text("-5"), "'-5"},
        {FieldDef::Text("T"), Value::Text("@soma"), "'@soma"},
    };
    // The text is streamed on failure so the failing case can be identified.
    for (const Case& c : cases) EXPECT_EQ(CsvValueText(c.field, c.value), c.text) << c.text;
}

TEST(TableCsv, WholeTableWithHeaderQuotingAndByteOrderMark)
{
    Table table = Table::WithFields({FieldDef::Integer("ID"), FieldDef::Text("NOME;COMPLETO", 40),
                                     FieldDef::MoneyField("VALOR")});
    table.rows.push_back({Value::Int(1), Value::Text("Ana \"Bia\""), Value::Cash(Money::FromCents(150))});
    table.rows.push_back({Value::Int(2), Value::Text("linha 1\r\nlinha 2; fim"), Value()});
    table.rows.push_back({Value(), Value::Text("simples"), Value::Cash(Money())});
    const std::string csv = TableToCsv(table);
    // Starts with the UTF-8 byte order mark. The header name holding ";" is quoted, and embedded
    // quotes are doubled. A CRLF inside a value is quoted. Null gives an empty cell, zero money
    // gives "0", and 150 cents drops its trailing zero to "1,5".
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "ID;\"NOME;COMPLETO\";VALOR\r\n"
              "1;\"Ana \"\"Bia\"\"\";1,5\r\n"
              "2;\"linha 1\r\nlinha 2; fim\";\r\n"
              ";simples;0\r\n");
    // Four records (the header and three rows), although the text holds five line breaks.
    EXPECT_EQ(CountCsvRecords(csv), 4);
}

TEST(TableCsv, CountsRecordsNotLines)
{
    EXPECT_EQ(CountCsvRecords(""), 0);
    EXPECT_EQ(CountCsvRecords("a;b\r\n"), 1);
    // A last record without a closing line break still counts.
    EXPECT_EQ(CountCsvRecords("a;b"), 1);
    EXPECT_EQ(CountCsvRecords("\"a\nb\";c\r\nd\r\n"), 2);
    // The doubled quote does not close the field, so the following "\n" is part of the value;
    // "c\n" ends record one, and "d" is record two.
    EXPECT_EQ(CountCsvRecords("\"a\"\"\n\";c\nd"), 2);
}

}  // namespace
}  // namespace kelvora
