// Reading the XML data-packet form of a table (see TableFile.h).

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/SystemErrorText.h"
#include "data/RowScanner.h"
#include "data/TableFile.h"
#include "data/TableRowsReader.h"
#include "data/TableValueText.h"

namespace kelvora {

namespace {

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

// What the XML parser found wrong, in Portuguese (its own description is English).
std::string XmlFaultText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory: return "memória insuficiente";
    case pugi::status_unrecognized_tag: return "marcação não reconhecida";
    case pugi::status_bad_pi: return "declaração <?...?> malformada";
    case pugi::status_bad_comment: return "comentário malformado";
    case pugi::status_bad_cdata: return "seção CDATA malformada";
    case pugi::status_bad_doctype: return "declaração de tipo de documento malformada";
    case pugi::status_bad_pcdata: return "texto malformado";
    case pugi::status_bad_start_element: return "início de elemento malformado";
    case pugi::status_bad_attribute: return "atributo malformado";
    case pugi::status_bad_end_element: return "fim de elemento malformado";
    case pugi::status_end_element_mismatch: return "início e fim de elemento não correspondem";
    case pugi::status_no_document_element: return "não há nenhum elemento no documento";
    default: return "erro número " + std::to_string(static_cast<int>(status)) + " do leitor de XML";
    }
}

// A file's bytes with room after them, so that Windows-1252 text becomes UTF-8 where it lies.
// Tables run to megabytes: no second copy is made, and the room is not written unless used.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::size_t capacity = 0;

    explicit FileBytes(std::size_t expected)
        : data(new char[expected + RoomFor(expected)]), capacity(expected + RoomFor(expected))
    {
    }
    // Enough for text with one accented letter in sixteen bytes; more takes a new buffer.
    static std::size_t RoomFor(std::size_t size) { return size / 16 + 64; }
};

class Reader {
public:
    // The reader takes the bytes over; they become UTF-8 where they lie.
    Reader(FileBytes bytes, const std::string& label) : bytes_(std::move(bytes)), label_(label) {}

    // `plainRowsFirst`: try ReadPlainRows before the full parse (false only for checks that
    // the two read alike).
    TableReadResult Run(bool plainRowsFirst = true);

private:
    FileBytes bytes_;         // the file's bytes, then the document as UTF-8 (parsers work on
                              // copies of it, so lines are counted in it as read)
    std::size_t start_ = 0;   // where the document starts in bytes_ (past a byte order mark)
    std::size_t length_ = 0;  // the document's length
    const std::string& label_;
    TableReadResult result_;

    std::string_view Document() const { return {bytes_.data.get() + start_, length_}; }

    int LineAt(std::ptrdiff_t offset) const
    {
        if (offset < 0) return 0;
        const std::string_view document = Document();
        const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(offset), document.size());
        return 1 + static_cast<int>(std::count(document.begin(), document.begin() + end, '\n'));
    }
    int LineOf(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }

    bool Fail(int line, std::string reason)
    {
        result_.error = TableError{label_, line, std::move(reason)};
        return false;
    }

    bool Decode();
    bool ReadPlainRows();
    void ReadWhole();
    bool ReadFields(const pugi::xml_node& fields);
    bool ReadField(const pugi::xml_node& node);
    bool ReadParams(const pugi::xml_node& params, std::vector<int>& changeLog);
    bool ReadRows(const pugi::xml_node& rowData, const std::vector<int>& changeLog);
};

bool Reader::Decode()
{
    const std::string_view bytes(bytes_.data.get(), bytes_.size);
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE')
                              || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        return Fail(0, "codificação não suportada (UTF-16)");
    std::string_view body = bytes;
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
    start_ = utf8Mark ? 3 : 0;
    length_ = body.size();
    if (!utf8) {
        const std::size_t growth = Cp1252ToUtf8Growth(body);
        if (start_ + length_ + growth > bytes_.capacity) {
            FileBytes larger(length_ + growth);
            std::memcpy(larger.data.get(), body.data(), length_);
            larger.size = length_;
            bytes_ = std::move(larger);
            start_ = 0;
        }
        Cp1252ToUtf8InPlace(bytes_.data.get() + start_, length_, growth);
        length_ += growth;
    }
    return true;
}

TableReadResult Reader::Run(bool plainRowsFirst)
{
    if (!Decode()) return std::move(result_);
    if (!plainRowsFirst || !ReadPlainRows()) {
        // Anything out of the ordinary, faults included, is read with the full parse, which
        // also says where a fault is.
        result_ = TableReadResult();
        ReadWhole();
    }
    return std::move(result_);
}

// The rows of a table's file take almost all of it. Parsed whole, the document tree of a
// large file takes several times the file's size in memory, all new to the process, and
// building it costs more than reading the rows. This parses only the document around the rows;
// the rows, where they are plain ROW elements, are read straight from the text (RowScanner).
// Anything else, and any fault, gives up (false), leaving the file to ReadWhole.
bool Reader::ReadPlainRows()
{
    const std::string_view document = Document();
    const std::size_t open = document.find("<ROWDATA>");
    const std::size_t close = document.rfind("</ROWDATA>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open + 9)
        return false;
    const std::size_t begin = open + 9;
    // The XML parser ends a document at a zero byte; that must be seen in the document as a
    // whole.
    if (std::memchr(document.data(), '\0', document.size())) return false;

    // The document without its rows; its ROWDATA must be the element found above (not, say,
    // text inside a comment), so the rows are all of that element's content. The text ends in
    // a zero, as in a buffer the parser copies, so that a text cut short fails the same way.
    std::string outlineText;
    outlineText.reserve(begin + document.size() - close + 1);
    outlineText.append(document.substr(0, begin)).append(document.substr(close)).push_back('\0');
    pugi::xml_document outline;
    if (!outline.load_buffer_inplace(outlineText.data(), outlineText.size(), pugi::parse_default,
                                     pugi::encoding_utf8))
        return false;
    const pugi::xml_node root = outline.document_element();
    if (!root || std::string_view(root.name()) != "DATAPACKET") return false;
    const pugi::xml_node metadata = root.child("METADATA");
    const pugi::xml_node fields = metadata.child("FIELDS");
    const pugi::xml_node rowData = root.child("ROWDATA");
    if (!fields || !rowData || rowData.offset_debug() != static_cast<std::ptrdiff_t>(open + 1)
        || rowData.first_child())
        return false;
    std::vector<int> changeLog;
    if (!ReadFields(fields) || !ReadParams(metadata.child("PARAMS"), changeLog)) return false;

    TableRowsReader rows(result_.table.fields);
    RowScanner scanner(document.substr(begin, close - begin));
    std::vector<RowAttribute> attributes;
    for (;;) {
        const RowScanner::Step step = scanner.Next(attributes);
        if (step == RowScanner::Step::End) break;
        if (step == RowScanner::Step::Unusual || rows.Add(attributes)) return false;
    }
    result_.table.rows = rows.Finish(changeLog);
    // Keys are never reused: the next key is past every key present, whatever the file
    // stated. A table whose keys are used up still reads; inserting is what fails.
    result_.table.SettleAutoIncValue();
    return true;
}

void Reader::ReadWhole()
{
    // Parsed from a copy: the lines of faults are counted in the document as read, which
    // parsing in place would change.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes_.data.get() + start_, length_, pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        Fail(LineAt(parsed.offset), "XML inválido: " + XmlFaultText(parsed.status));
        return;
    }
    const pugi::xml_node root = document.document_element();
    if (!root || std::string_view(root.name()) != "DATAPACKET") {
        Fail(root ? LineOf(root) : 1, "não é uma tabela (falta o elemento DATAPACKET)");
        return;
    }
    const pugi::xml_node metadata = root.child("METADATA");
    const pugi::xml_node fields = metadata.child("FIELDS");
    if (!metadata || !fields) {
        Fail(LineOf(root), "falta a declaração dos campos (METADATA/FIELDS)");
        return;
    }
    const pugi::xml_node rowData = root.child("ROWDATA");
    if (!rowData) {
        Fail(LineOf(root), "falta o elemento ROWDATA");
        return;
    }
    std::vector<int> changeLog;
    if (ReadFields(fields) && ReadParams(metadata.child("PARAMS"), changeLog)
        && ReadRows(rowData, changeLog)) {
        result_.table.SettleAutoIncValue();  // as in ReadPlainRows
    }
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
    TableRowsReader rows(result_.table.fields);
    for (const pugi::xml_node& node : rowData.children()) {
        if (node.type() != pugi::node_element) continue;
        // The line is counted only for a row that fails: counting it for every row made
        // reading quadratic.
        if (std::strcmp(node.name(), "ROW") != 0)
            return Fail(LineOf(node), std::string("elemento inesperado em ROWDATA: ") + node.name());
        if (std::optional<std::string> fault = rows.Add(node)) return Fail(LineOf(node), std::move(*fault));
    }
    result_.table.rows = rows.Finish(changeLog);
    return true;
}

}  // namespace

namespace {

TableReadResult ReadBytes(std::string_view bytes, const std::string& fileLabel, bool plainRowsFirst)
{
    FileBytes copy(bytes.size());
    std::memcpy(copy.data.get(), bytes.data(), bytes.size());
    copy.size = bytes.size();
    return Reader(std::move(copy), fileLabel).Run(plainRowsFirst);
}

}  // namespace

TableReadResult ReadTableBytes(std::string_view bytes, const std::string& fileLabel)
{
    return ReadBytes(bytes, fileLabel, true);
}

TableReadResult ReadTableBytesWithParser(std::string_view bytes, const std::string& fileLabel)
{
    return ReadBytes(bytes, fileLabel, false);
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
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        const int error = errno;
        return failure(error != 0 ? "não foi possível abrir o arquivo: " + SystemErrorText(error)
                                  : std::string("não foi possível abrir o arquivo"));
    }
    // Read whole, in one call for the size the file has now.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::size_t expected = error || size > PTRDIFF_MAX / 2 ? 0 : static_cast<std::size_t>(size);
    FileBytes bytes(expected);
    in.read(bytes.data.get(), static_cast<std::streamsize>(expected));
    bytes.size = static_cast<std::size_t>(in.gcount());
    if (in.bad()) return failure("não foi possível ler o arquivo");
    if (!in.eof()) {
        // The file grew since its size was taken: the rest is read too.
        std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return failure("não foi possível ler o arquivo");
        if (!rest.empty()) {
            FileBytes all(bytes.size + rest.size());
            std::memcpy(all.data.get(), bytes.data.get(), bytes.size);
            std::memcpy(all.data.get() + bytes.size, rest.data(), rest.size());
            all.size = bytes.size + rest.size();
            bytes = std::move(all);
        }
    }
    return Reader(std::move(bytes), label).Run();
}

}  // namespace kelvora
