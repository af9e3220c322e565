/*
 * Turns a Table into semicolon-separated text for spreadsheets and counts the records of such
 * text. TableToCsv writes a header of field names and then each row. Each value passes through
 * CsvValueText, which formats it by its value type and, for Other fields, by the declared stored
 * type. It then passes through Quoted, which adds quotes only when needed. CountCsvRecords walks
 * the text with the same quoting rule.
 */
#include "data/TableCsv.h"

#include <algorithm>

#include "common/Formats.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

bool LooksNumeric(const std::string& text)
{
    // Any mix of these characters passes, such as "1.5E3" or "-5"; the empty text does not.
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'E' || c == 'e';
    });
}

std::string WithDecimalComma(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

bool AllDigits(const std::string& text, std::size_t from, std::size_t count)
{
    // This guards the substr calls that follow: a text shorter than from + count is not treated as
    // all digits.
    if (text.size() < from + count) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// "19950202T01:05:03000" -> "02/02/1995 01:05:03"; "19881228" -> "28/12/1988". Other texts are
// left as they are.
std::string DateTimeText(const std::string& stored)
{
    if (!AllDigits(stored, 0, 8)) return stored;
    std::string text = stored.substr(6, 2) + "/" + stored.substr(4, 2) + "/" + stored.substr(0, 4);
    if (stored.size() == 8) return text;
    // A text with another character after the date, or one too short for hh:mm:ss, is left whole.
    if (stored[8] != 'T' || !AllDigits(stored, 9, 2) || stored.size() < 17) return stored;
    const std::string time = stored.substr(9, 8);  // hh:mm:ss
    // A midnight time is dropped, so "19881228T00:00:00000" gives "28/12/1988".
    if (time != "00:00:00") text += " " + time;
    return text;
}

std::string OtherText(const FieldDef& field, const std::string& stored)
{
    const std::string& type = field.storedType;
    if (type == "dateTime" || type == "SQLdateTime") return DateTimeText(stored);
    if (type == "boolean") {
        // The comparison is done in lower case, so "True" and "TRUE" both give VERDADEIRO; other
        // texts pass unchanged.
        const std::string lower = LowerCaseText(stored);
        if (lower == "true") return "VERDADEIRO";
        if (lower == "false") return "FALSO";
        return stored;
    }
    static const char* const numeric[] = {"i1", "ui1", "i2", "ui2", "ui4", "i8", "ui8",
                                           "r10", "fixed", "fixedFMT"};
    for (const char* name : numeric) {
        // Only a numeric stored type with a numeric-looking text gets the comma: "12.5" in an
        // "r10" field gives "12,5".
        if (type == name && LooksNumeric(stored)) return WithDecimalComma(stored);
    }
    return stored;
}

bool IsTextLike(const FieldDef& field)
{
    return field.kind == FieldKind::Text || field.kind == FieldKind::Other;
}

std::string Quoted(const std::string& text)
{
    // For example, the text a"b becomes "a""b", including the surrounding quotes; plain texts are
    // returned unchanged.
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace

std::string CsvValueText(const FieldDef& field, const Value& value)
{
    switch (value.Type()) {
    case ValueType::Null: return {};
    case ValueType::Integer: return std::to_string(value.AsInteger());
    case ValueType::Money: return value.AsMoney().ToText(',');
    case ValueType::Float: return WithDecimalComma(ShortestDecimalText(value.AsFloat()));
    case ValueType::Date: return DateText(value.AsDate());
    case ValueType::Text: break;
    }
    std::string text = field.kind == FieldKind::Other ? OtherText(field, value.AsText()) : value.AsText();
    // A text the spreadsheet would take for a formula is shown as text (numbers of Other fields,
    // such as "-5", are not texts here).
    if (IsTextLike(field) && !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos
        && !(field.kind == FieldKind::Other && LooksNumeric(value.AsText())))
        text.insert(0, "'");
    return text;
}

std::string TableToCsv(const Table& table)
{
    // The UTF-8 byte order mark comes first, so the spreadsheet reads the text as UTF-8.
    std::string csv = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        if (i > 0) csv += ';';
        csv += Quoted(table.fields[i].name);
    }
    csv += "\r\n";
    for (const Row& row : table.rows) {
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            if (i > 0) csv += ';';
            // A row shorter than the field list still gets every separator, with its missing
            // values left empty.
            if (i < row.size()) csv += Quoted(CsvValueText(table.fields[i], row[i]));
        }
        csv += "\r\n";
    }
    return csv;
}

int CountCsvRecords(const std::string& csv)
{
    int records = 0;
    bool quoted = false;
    bool pending = false;  // characters seen since the last record ended
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // A doubled quote flips the state twice, so it leaves the quoting state as it was.
        if (c == '"') quoted = !quoted;
        if (c == '\n' && !quoted) {
            ++records;
            pending = false;
        } else if (c != '\r') {
            pending = true;
        }
    }
    // A last record without a final line break still counts: "a\r\nb" gives 2, "a\r\n" gives 1 and
    // the empty text gives 0.
    return records + (pending ? 1 : 0);
}

}  // namespace kelvora
