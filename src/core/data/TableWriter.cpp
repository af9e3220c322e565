// Writing the XML data-packet form of a table (see TableFile.h).

#include <algorithm>

#include "common/Encoding.h"
#include "data/TableFile.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

// True when `value` goes into the file as it is: printable ASCII with nothing to escape. Most
// values are such (numbers, dates, plain words), and skip the escaping below.
bool IsPlainText(std::string_view value)
{
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '<' || c == '>' || c == '&' || c == '\''
            || c == '"' || c == '\\')
            return false;
    }
    return true;
}

void AppendAttribute(std::string& out, const std::string& nameBytes, std::string_view value,
                     bool asciiOnly)
{
    out += ' ';
    out += nameBytes;
    out += "=\"";
    if (IsPlainText(value)) out += value;
    else out += EscapeAttributeText(value, asciiOnly);
    out += '"';
}

// A value of a row: `start` is ` NAME="` in the file's bytes.
void AppendRowValue(std::string& out, const std::string& start, std::string_view value, bool asciiOnly)
{
    out += start;
    if (IsPlainText(value)) out += value;
    else out += EscapeAttributeText(value, asciiOnly);
    out += '"';
}

bool HasHighBytes(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// The attributes of a declaration after attrname and fieldtype, in the order the format's own
// writer uses (by name, ignoring case): DECIMALS, readonly, required, SUBTYPE, WIDTH...
std::vector<FieldAttribute> DeclarationAttributes(const FieldDef& field)
{
    std::vector<FieldAttribute> attributes = field.extra;
    if (field.kind == FieldKind::Autoinc || field.readonly) attributes.push_back({"readonly", "true"});
    if (field.required) attributes.push_back({"required", "true"});
    if (field.kind == FieldKind::Autoinc) attributes.push_back({"SUBTYPE", "Autoinc"});
    if (field.kind == FieldKind::Money) attributes.push_back({"SUBTYPE", "Money"});
    if ((field.kind == FieldKind::Text || field.kind == FieldKind::Other) && field.width > 0)
        attributes.push_back({"WIDTH", std::to_string(field.width)});
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const FieldAttribute& a, const FieldAttribute& b) {
                         return DeclarationAttributeLess(a.name, b.name);
                     });
    return attributes;
}

}  // namespace

namespace {

std::optional<std::string> BuildBytes(const Table& table, bool asciiOnly, std::string* error)
{
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };

    // Field names become attribute names of every row: they must be names and fit the code page.
    std::vector<std::string> names;
    for (const FieldDef& field : table.fields) {
        bool lossless = true;
        std::string bytes = Utf8ToCp1252(field.name, &lossless);
        if (!IsWritableFieldName(field.name) || !lossless)
            return fail("nome de campo que o arquivo não pode guardar: \"" + field.name + "\"");
        names.push_back(std::move(bytes));
    }

    std::string out = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                      "<METADATA><FIELDS>";
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef& field = table.fields[i];
        out += "<FIELD";
        AppendAttribute(out, "attrname", field.name, asciiOnly);
        AppendAttribute(out, "fieldtype", StoredTypeName(field), asciiOnly);
        for (const FieldAttribute& attribute : DeclarationAttributes(field)) {
            if (!IsWritableFieldName(attribute.name))
                return fail("atributo que o arquivo não pode guardar: \"" + attribute.name + "\"");
            AppendAttribute(out, Utf8ToCp1252(attribute.name), attribute.value, asciiOnly);
        }
        out += "/>";
    }
    out += "</FIELDS><PARAMS";
    for (const TableParam& param : table.params) {
        if (!IsWritableFieldName(param.name))
            return fail("propriedade que o arquivo não pode guardar: \"" + param.name + "\"");
        AppendAttribute(out, Utf8ToCp1252(param.name), param.value, asciiOnly);
    }
    if (table.autoIncValue)
        AppendAttribute(out, "AUTOINCVALUE", std::to_string(*table.autoIncValue), asciiOnly);
    out += "/></METADATA><ROWDATA>";

    std::vector<ValueType> types;
    std::vector<std::string> starts;  // ` NAME="`
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        types.push_back(ValueTypeOf(table.fields[i].kind));
        starts.push_back(" " + names[i] + "=\"");
    }
    // Room for the rows at the size of the first one, so the text is seldom moved as it grows.
    const std::size_t head = out.size();
    std::string text;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const Row& row = table.rows[r];
        out += "<ROW";
        for (std::size_t i = 0; i < table.fields.size() && i < row.size(); ++i) {
            const Value& value = row[i];
            if (value.IsNull()) continue;
            if (value.Type() != types[i])
                return fail("valor que o arquivo não pode guardar no campo " + table.fields[i].name
                            + " (registro " + std::to_string(r + 1) + ")");
            if (value.Type() == ValueType::Text) {
                AppendRowValue(out, starts[i], value.AsText(), asciiOnly);  // no copy
                continue;
            }
            if (!FormatStoredValue(table.fields[i], value, text))
                return fail("valor que o arquivo não pode guardar no campo " + table.fields[i].name
                            + " (registro " + std::to_string(r + 1) + ")");
            AppendRowValue(out, starts[i], text, asciiOnly);
        }
        out += "/>";
        if (r == 0) out.reserve(head + (out.size() - head) * table.rows.size() * 5 / 4 + 64);
    }
    out += "</ROWDATA></DATAPACKET>";
    return out;
}

}  // namespace

std::optional<std::string> TableToBytes(const Table& table, std::string* error)
{
    std::optional<std::string> bytes = BuildBytes(table, false, error);
    // A file that names no encoding and is valid UTF-8 would be read as UTF-8 (see the reader).
    // When Windows-1252 text happens to look like UTF-8 ("Ã©" as typed), the text past ASCII
    // is written as references instead, which read the same either way.
    if (bytes && HasHighBytes(*bytes) && IsValidUtf8(*bytes)) {
        bytes = BuildBytes(table, true, error);
        if (bytes && HasHighBytes(*bytes) && IsValidUtf8(*bytes)) {
            if (error) *error = "nome de campo que o arquivo não pode guardar sem ambiguidade";
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<TableError> WriteTableFile(const Table& table, const std::filesystem::path& file,
                                         const AtomicFileWriter& writer)
{
    std::string reason;
    const std::optional<std::string> bytes = TableToBytes(table, &reason);
    if (!bytes) return TableError{file.string(), 0, reason};
    if (auto failure = writer.Write(file, *bytes)) return TableError{file.string(), 0, *failure};
    return std::nullopt;
}

}  // namespace kelvora
