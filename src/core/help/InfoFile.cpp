#include "help/InfoFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "common/Encoding.h"
#include "common/Formats.h"
#include "common/SplitText.h"
#include "common/SystemErrorText.h"

namespace kelvora {

std::vector<InfoEntry> ParseInfoEntries(std::string_view text)
{
    std::vector<InfoEntry> entries;
    for (const std::string& line : SplitTextLines(std::string(text))) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        InfoEntry entry{Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))};
        if (entry.target.size() > kMaxInfoTargetLength) {
            // Cut on a character boundary: a UTF-8 continuation byte never starts the cut-off part.
            std::size_t cut = kMaxInfoTargetLength;
            while (cut > 0 && (static_cast<unsigned char>(entry.target[cut]) & 0xC0) == 0x80) --cut;
            entry.target.resize(cut);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

InfoFile ReadInfoFile(const std::filesystem::path& file)
{
    InfoFile result;
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const int number = errno;
        result.error = "Não foi possível ler o arquivo \"" + file.string() + "\" ("
                       + (number != 0 ? SystemErrorText(number) : std::string("arquivo não encontrado"))
                       + "). Verifique se o programa foi instalado por inteiro.";
        return result;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const std::string text = bytes.starts_with(kUtf8Mark) ? bytes.substr(kUtf8Mark.size()) : Cp1252ToUtf8(bytes);
    result.read = true;
    result.entries = ParseInfoEntries(text);
    return result;
}

std::string InfoTarget(const std::vector<InfoEntry>& entries, std::string_view caption)
{
    for (const InfoEntry& entry : entries)
        if (entry.caption == caption) return entry.target;
    return {};
}

}  // namespace kelvora
