#include "documents/DocumentLines.h"

#include <fstream>
#include <sstream>

#include "common/Encoding.h"
#include "data/AtomicFileWriter.h"

namespace kelvora {

std::string JoinLines(const DocumentLines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

DocumentLines SplitLines(const std::string& text)
{
    DocumentLines lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

bool LoadDocumentLines(const std::filesystem::path& file, DocumentLines& lines, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "Não foi possível abrir o arquivo \"" + file.string() + "\".";
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "Não foi possível ler o arquivo \"" + file.string() + "\".";
        return false;
    }
    const std::string text = Cp1252ToUtf8(bytes.str());
    lines = text.empty() ? DocumentLines() : SplitLines(text);
    // The line end of the last line ends it; it does not start another one.
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) lines.pop_back();
    return true;
}

bool SaveDocumentLines(const std::filesystem::path& file, const DocumentLines& lines, std::string& error)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    // A character the code page lacks (a name with "Ł") goes in as a character reference, which
    // the browser shows as that character, rather than as "?".
    const AtomicFileWriter writer;
    if (const auto failure = writer.Write(file, Utf8ToCp1252(text, NumericCharacterReference))) {
        error = "Não foi possível gravar o arquivo \"" + file.string() + "\": " + *failure;
        return false;
    }
    return true;
}

void RemoveExperienceBlock(DocumentLines& lines, bool experienceContract)
{
    if (experienceContract) return;
    bool inBlock = false;
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i].find("FIM01") != std::string::npos) inBlock = true;
        if (lines[i].find("INI01") != std::string::npos) inBlock = false;
        if (inBlock) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void NumberClauses(DocumentLines& lines)
{
    const std::string token = "{Clausula}";
    int number = 0;
    for (std::string& line : lines) {
        for (auto at = line.find(token); at != std::string::npos; at = line.find(token, at)) {
            const std::string ordinal = std::to_string(++number) + "ª";
            line.replace(at, token.size(), ordinal);
            at += ordinal.size();
        }
    }
}

}  // namespace kelvora
