// Reading the XML data-packet form of a table (see TableFile.h).

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "data/TableFile.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

// Row states of a change log, as other writers of the format leave them.
constexpr int kRowOriginal = 1;  // an older version of a row that was changed later
constexpr int kRowDeleted = 2;   // a row that was deleted

bool IsTrue(const char* text) { return LowerCaseText(text) == "true"; }

// Names of declaration attributes and table properties are plain ASCII words in this format;
// anything else could not be written back as read.
bool IsPropertyName(std::string_view name)
{
    if (!IsWritableFieldName(name)) return false;
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The encoding named in the XML declaration, lower case; empty when none is named.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (bytes.substr(0, 5) != "<?xml") return {};
    const std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view declaration = bytes.substr(0, end);
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return {};
    std::size_t pos = at + 8;
    while (pos < declaration.size() && (declaration[pos] == ' ' || declaration[pos] == '=')) ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\'')) return {};
    const char quote = declaration[pos];
    const std::size_t close = declaration.find(quote, pos + 1);
    if (close == std::string_view::npos) return {};
    return LowerCaseText(std::string(declaration.substr(pos + 1, close - pos - 1)));
}

class Reader {
public:
    Reader(std::string_view bytes, const std::string& label) : bytes_(bytes), label_(label) {}

    TableReadResult Run();

private:
    std::string_view bytes_;
    const std::string& label_;
    std::string text_;  // the document as UTF-8
    TableReadResult result_;

    int LineAt(std::ptrdiff_t offset) const
    {
        if (offset < 0) return 0;
        const auto end = text_.begin() + std::min<std::ptrdiff_t>(offset, text_.size());
        return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
    }
    int LineOf(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }

    bool Fail(int line, std::string reason)
    {
        result_.error = TableError{label_, line, std::move(reason)};
        return false;
    }

    bool Decode();
    bool ReadFields(const pugi::xml_node& fields);
    bool ReadField(const pugi::xml_node& node);
    bool ReadParams(const pugi::xml_node& params, std::vector<int>& changeLog);
    bool ReadRows(const pugi::xml_node& rowData, const std::vector<int>& changeLog);
};

bool Reader::Decode()
{
    if (bytes_.size() >= 2 && ((bytes_[0] == '\xFF' && bytes_[1] == '\xFE')
                               || (bytes_[0] == '\xFE' && bytes_[1] == '\xFF')))
        return Fail(0, "codificação não suportada (UTF-16)");
    std::string_view body = bytes_;
    const bool utf8Mark = body.substr(0, 3) == "\xEF\xBB\xBF";
    if (utf8Mark) body.remove_prefix(3);

    const std::string encoding = DeclaredEncoding(body);
    bool utf8 = false;
    if (utf8Mark || encoding == "utf-8" || encoding == "utf8") {
        // A file that says UTF-8 but holds other bytes was written by a careless tool; its
        // bytes are taken as Windows-1252 rather than refused.
        utf8 = IsValidUtf8(body);
    } else if (encoding.empty()) {
        // The format's own files name no encoding and are Windows-1252; some tools wrote UTF-8
        // without saying so. Accented Windows-1252 text is practically never valid UTF-8.
        utf8 = IsValidUtf8(body);
    } else if (encoding == "windows-1252" || encoding == "cp1252" || encoding == "iso-8859-1"
               || encoding == "iso8859-1" || encoding == "latin1" || encoding == "latin-1"
               || encoding == "us-ascii" || encoding == "ascii") {
        utf8 = false;
    } else {
        return Fail(1, "codificação não suportada: " + encoding);
    }
    text_ = utf8 ? std::string(body) : Cp1252ToUtf8(body);
    return true;
}

TableReadResult Reader::Run()
{
    if (!Decode()) return std::move(result_);

    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        Fail(LineAt(parsed.offset), std::string("XML inválido: ") + parsed.description());
        return std::move(result_);
    }
    const pugi::xml_node root = document.document_element();
    if (!root || std::string_view(root.name()) != "DATAPACKET") {
        Fail(root ? LineOf(root) : 1, "não é uma tabela (falta o elemento DATAPACKET)");
        return std::move(result_);
    }
    const pugi::xml_node metadata = root.child("METADATA");
    const pugi::xml_node fields = metadata.child("FIELDS");
    if (!metadata || !fields) {
        Fail(LineOf(root), "falta a declaração dos campos (METADATA/FIELDS)");
        return std::move(result_);
    }
    const pugi::xml_node rowData = root.child("ROWDATA");
    if (!rowData) {
        Fail(LineOf(root), "falta o elemento ROWDATA");
        return std::move(result_);
    }
    std::vector<int> changeLog;
    if (ReadFields(fields) && ReadParams(metadata.child("PARAMS"), changeLog)
        && ReadRows(rowData, changeLog)) {
        // Keys are never reused: the next key is past every key present, whatever the file
        // stated. A table whose keys are used up still reads; inserting is what fails.
        result_.table.SettleAutoIncValue();
    }
    return std::move(result_);
}

bool Reader::ReadFields(const pugi::xml_node& fields)
{
    for (const pugi::xml_node& node : fields.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string_view(node.name()) != "FIELD")
            return Fail(LineOf(node), std::string("elemento inesperado em FIELDS: ") + node.name());
        if (!ReadField(node)) return false;
    }
    if (result_.table.fields.empty()) return Fail(LineOf(fields), "a tabela não declara nenhum campo");
    return true;
}

bool Reader::ReadField(const pugi::xml_node& node)
{
    FieldDef field;
    std::string type;
    std::string subtype;
    bool hasWidth = false;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (!IsValidUtf8(attribute.value()))
            return Fail(LineOf(node), "caractere inválido no atributo " + std::string(name));
        if (name == "attrname") field.name = attribute.value();
        else if (name == "fieldtype") type = attribute.value();
        else if (name == "SUBTYPE") subtype = attribute.value();
        else if (name == "required") field.required = IsTrue(attribute.value());
        else if (name == "readonly") field.readonly = IsTrue(attribute.value());
        else if (name == "WIDTH") {
            if (!ParseInt32Text(attribute.value(), field.width) || field.width <= 0)
                return Fail(LineOf(node), std::string("largura inválida: \"") + attribute.value() + "\"");
            hasWidth = true;
        } else {
            if (!IsPropertyName(name))
                return Fail(LineOf(node), "nome de atributo inválido: \"" + std::string(name) + "\"");
            field.extra.push_back({std::string(name), attribute.value()});
        }
    }
    const int line = LineOf(node);
    if (field.name.empty()) return Fail(line, "campo sem nome (falta attrname)");
    if (!IsWritableFieldName(field.name))
        return Fail(line, "nome de campo inválido: \"" + field.name + "\"");
    if (field.name == "RowState") return Fail(line, "nome de campo reservado: RowState");
    if (result_.table.FieldIndex(field.name) >= 0)
        return Fail(line, "campo declarado duas vezes: " + field.name);
    if (type.empty()) return Fail(line, "o campo " + field.name + " não tem tipo (fieldtype)");
    if (type == "nested")
        return Fail(line, "o campo " + field.name + " é uma tabela aninhada, que não é suportada");

    bool subtypeUsed = false;
    if (type == "i4") {
        field.kind = subtype == "Autoinc" ? FieldKind::Autoinc : FieldKind::Integer;
        subtypeUsed = subtype == "Autoinc";
        if (subtypeUsed) field.readonly = true;  // the engine assigns the key; nobody else may
    } else if (type == "string") {
        field.kind = FieldKind::Text;
        if (!hasWidth) field.width = 20;
    } else if (type == "r8") {
        field.kind = subtype == "Money" ? FieldKind::Money : FieldKind::Float;
        subtypeUsed = subtype == "Money";
    } else if (type == "date") {
        field.kind = FieldKind::Date;
    } else {
        field.kind = FieldKind::Other;
        field.storedType = type;
    }
    if (!subtype.empty() && !subtypeUsed) field.extra.push_back({"SUBTYPE", subtype});
    if (field.kind != FieldKind::Text && field.kind != FieldKind::Other && hasWidth) {
        field.extra.push_back({"WIDTH", std::to_string(field.width)});
        field.width = 0;
    }
    // In the order the writer puts them (by name, ignoring case), so a written table reads back
    // equal.
    std::stable_sort(field.extra.begin(), field.extra.end(),
                     [](const FieldAttribute& a, const FieldAttribute& b) {
                         return DeclarationAttributeLess(a.name, b.name);
                     });
    result_.table.fields.push_back(std::move(field));
    return true;
}

bool Reader::ReadParams(const pugi::xml_node& params, std::vector<int>& changeLog)
{
    if (!params) return true;
    for (const pugi::xml_attribute& attribute : params.attributes()) {
        const std::string_view name = attribute.name();
        if (!IsValidUtf8(attribute.value()))
            return Fail(LineOf(params), "caractere inválido na propriedade " + std::string(name));
        if (name == "AUTOINCVALUE") {
            std::int32_t value = 0;
            if (!ParseInt32Text(attribute.value(), value))
                return Fail(LineOf(params), std::string("AUTOINCVALUE inválido: \"") + attribute.value() + "\"");
            result_.table.autoIncValue = value;
        } else if (name == "CHANGE_LOG") {
            // Triples: row number, number of the row it replaces (0 = none), what happened.
            // Only the replaced-row links are used, to keep changed rows in their place.
            std::istringstream in(attribute.value());
            int number = 0;
            while (in >> number) changeLog.push_back(number);
            if (!in.eof() || changeLog.size() % 3 != 0) changeLog.clear();
        } else {
            if (!IsPropertyName(name))
                return Fail(LineOf(params), "nome de propriedade inválido: \"" + std::string(name) + "\"");
            result_.table.params.push_back({std::string(name), attribute.value()});
        }
    }
    return true;
}

bool Reader::ReadRows(const pugi::xml_node& rowData, const std::vector<int>& changeLog)
{
    Table& table = result_.table;
    struct ReadRow {
        Row row;
        int state = 0;
    };
    std::vector<ReadRow> rows;
    for (const pugi::xml_node& node : rowData.children()) {
        if (node.type() != pugi::node_element) continue;
        // Counted only for a row that fails: counting for every row made reading quadratic.
        const auto line = [&] { return LineOf(node); };
        if (std::string_view(node.name()) != "ROW")
            return Fail(line(), std::string("elemento inesperado em ROWDATA: ") + node.name());
        ReadRow read;
        read.row.resize(table.fields.size());
        std::vector<bool> seen(table.fields.size(), false);
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "RowState") {
                if (!ParseInt32Text(attribute.value(), read.state) || read.state < 0)
                    return Fail(line(), std::string("RowState inválido: \"") + attribute.value() + "\"");
                continue;
            }
            const int index = table.FieldIndex(name);
            if (index < 0) return Fail(line(), "valor de um campo não declarado: " + std::string(name));
            if (seen[index]) return Fail(line(), "o campo " + std::string(name) + " aparece duas vezes");
            seen[index] = true;
            const FieldDef& field = table.fields[index];
            // A character reference past Unicode or to a surrogate is not a character.
            if (!IsValidUtf8(attribute.value()))
                return Fail(line(), "caractere inválido no campo " + field.name);
            if (!ParseStoredValue(field, attribute.value(), read.row[index]))
                return Fail(line(), "valor inválido para o campo " + field.name + " (tipo "
                                      + StoredTypeName(field) + "): \"" + attribute.value() + "\"");
        }
        rows.push_back(std::move(read));
    }

    // Rows left by a change log: older versions and deleted rows are dropped; a changed row takes
    // the place of the row it replaced (followed back through the log to the first version).
    std::vector<std::size_t> place(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) place[i] = i;
    std::map<std::size_t, std::size_t> replaces;  // row -> row it replaces (0-based)
    for (std::size_t i = 0; i + 2 < changeLog.size(); i += 3) {
        const int row = changeLog[i];
        const int older = changeLog[i + 1];
        if (row >= 1 && older >= 1 && static_cast<std::size_t>(row) <= rows.size()
            && static_cast<std::size_t>(older) <= rows.size() && row != older)
            replaces[row - 1] = older - 1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t first = i;
        std::set<std::size_t> visited{first};
        for (auto link = replaces.find(first); link != replaces.end(); link = replaces.find(first)) {
            if (!visited.insert(link->second).second) break;  // a damaged log that loops
            first = link->second;
        }
        place[i] = first;
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if ((rows[i].state & (kRowOriginal | kRowDeleted)) == 0) kept.push_back(i);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [&](std::size_t a, std::size_t b) { return place[a] < place[b]; });
    table.rows.reserve(kept.size());
    for (std::size_t i : kept) table.rows.push_back(std::move(rows[i].row));
    return true;
}

}  // namespace

TableReadResult ReadTableBytes(std::string_view bytes, const std::string& fileLabel)
{
    return Reader(bytes, fileLabel).Run();
}

TableReadResult ReadTableFile(const std::filesystem::path& file)
{
    const std::string label = file.string();
    auto failure = [&](std::string reason) {
        TableReadResult result;
        result.error = TableError{label, 0, std::move(reason)};
        return result;
    };
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return failure("arquivo não encontrado");
    if (!std::filesystem::is_regular_file(status)) return failure("não é um arquivo comum");
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return failure("não foi possível abrir o arquivo");
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return failure("não foi possível ler o arquivo");
    return ReadTableBytes(bytes, label);
}

}  // namespace kelvora
