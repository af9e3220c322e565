#include "app/ConfigurationFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/Encoding.h"
#include "data/AtomicFileWriter.h"
#include "common/Formats.h"

namespace kelvora {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence a lead byte announces (1 for anything else).
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The text of a file marked as UTF-8, with each byte that is not part of a well-formed sequence
// taken as the Windows-1252 character it would be in an unmarked file (an editor that wrote the
// mark over older text). The result is well-formed, so it is written back as it was read.
std::string WellFormedUtf8(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        if (at + length <= bytes.size() && IsValidUtf8(bytes.substr(at, length))) {
            text += bytes.substr(at, length);
            at += length;
        } else {
            text += Cp1252ToUtf8(bytes.substr(at, 1));
            ++at;
        }
    }
    return text;
}

}  // namespace

std::string IniFloatText(double value)
{
    // Fifteen significant digits and no trailing zeros, as the platform's float text.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text(buffer);
    for (char& c : text)
        if (c == '.') c = ',';
    // "1E-05" -> "1E-5"
    if (const auto e = text.find('E'); e != std::string::npos) {
        std::size_t digits = e + 1;
        if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) {
            if (text[digits] == '+') text.erase(digits, 1);
            else ++digits;
        }
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return text;
}

bool ParseIniFloat(std::string_view text, double& out)
{
    std::string number = Trim(std::string(text));
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    const auto comma = number.find(',');
    if (comma != std::string::npos) {
        // One decimal mark only: "1.234,5" is not a number here.
        if (number.find_first_of(",.", comma + 1) != std::string::npos
            || number.find('.') != std::string::npos)
            return false;
        number[comma] = '.';
    }
    if (number.empty() || number.front() == '+') return false;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool ParseIniInteger(std::string_view text, int& out)
{
    std::string number = Trim(std::string(text));
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    if (number.empty() || number.front() == '+') return false;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return false;
    out = value;
    return true;
}

std::filesystem::path ConfigurationFile::PathForExecutable(const std::filesystem::path& executable)
{
    auto path = executable;
    path.replace_extension(".ini");
    return path;
}

ConfigurationFile::ConfigurationFile(std::filesystem::path path) : path_(std::move(path))
{
    std::error_code error;
    const auto status = std::filesystem::status(path_, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    std::ifstream in;
    if (!error && status.type() == std::filesystem::file_type::regular)
        in.open(path_, std::ios::binary);
    std::ostringstream bytes;
    if (in.is_open()) bytes << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        readError_ = "Não foi possível ler o arquivo de configuração \"" + path_.string() + "\".";
        return;
    }
    const std::string content = bytes.str();
    utf8_ = std::string_view(content).starts_with(kUtf8Mark);
    if (utf8_)
        ini_ = IniFile::Parse(WellFormedUtf8(std::string_view(content).substr(kUtf8Mark.size())));
    else
        ini_ = IniFile::Parse(Cp1252ToUtf8(content));
}

std::string ConfigurationFile::ReadString(std::string_view section, std::string_view key,
                                          std::string_view defaultValue) const
{
    if (auto value = ini_.Find(section, key)) return *value;
    return std::string(defaultValue);
}

int ConfigurationFile::ReadInteger(std::string_view section, std::string_view key,
                                   int defaultValue) const
{
    int value = defaultValue;
    if (const auto text = ini_.Find(section, key); text && ParseIniInteger(*text, value))
        return value;
    return defaultValue;
}

double ConfigurationFile::ReadFloat(std::string_view section, std::string_view key,
                                    double defaultValue) const
{
    double value = defaultValue;
    if (const auto text = ini_.Find(section, key); text && ParseIniFloat(*text, value))
        return value;
    return defaultValue;
}

Rate ConfigurationFile::ReadRate(std::string_view section, std::string_view key,
                                 Rate defaultValue) const
{
    Rate value = defaultValue;
    if (const auto text = ini_.Find(section, key); text && Rate::FromFractionText(Trim(std::string(*text)), value))
        return value;
    return defaultValue;
}

FileWriteResult ConfigurationFile::WriteRate(std::string_view section, std::string_view key, Rate value)
{
    // A value the file already holds keeps its text ("0.12" stays as the user typed it).
    Rate held;
    if (const auto text = ini_.Find(section, key); text && readError_.empty()
        && Rate::FromFractionText(Trim(std::string(*text)), held) && held == value)
        return FileWriteResult{true, {}};
    return Write(section, key, value.FractionText());
}

FileWriteResult ConfigurationFile::Write(std::string_view section, std::string_view key,
                                         std::string_view value)
{
    if (!readError_.empty()) return FileWriteResult{false, readError_};
    IniFile changed = ini_;
    changed.Set(section, key, value);
    // In the file's own encoding: a file marked as UTF-8 stays so, with every character it
    // holds; in a Windows-1252 file, text that encoding cannot hold is written as "?".
    const std::string bytes = utf8_ ? std::string(kUtf8Mark) + changed.Text()
                                    : Utf8ToCp1252(changed.Text());
    if (const auto failure = AtomicFileWriter().Write(path_, bytes))
        return FileWriteResult{false, "Não foi possível gravar o arquivo \"" + path_.string()
                                          + "\" (" + *failure + ")."};
    ini_ = std::move(changed);
    return FileWriteResult{true, {}};
}

FileWriteResult ConfigurationFile::WriteString(std::string_view section, std::string_view key,
                                               std::string_view value)
{
    return Write(section, key, value);
}

FileWriteResult ConfigurationFile::WriteInteger(std::string_view section, std::string_view key,
                                                int value)
{
    return Write(section, key, std::to_string(value));
}

FileWriteResult ConfigurationFile::WriteFloat(std::string_view section, std::string_view key,
                                              double value)
{
    if (!std::isfinite(value))
        return FileWriteResult{false, "Valor numérico inválido para \"" + std::string(key) + "\"."};
    // A value the file already holds keeps its text: written again in the platform's fifteen
    // digits, one typed with more would read back as another number.
    double held = 0;
    if (const auto text = ini_.Find(section, key); text && readError_.empty()
        && ParseIniFloat(*text, held) && held == value && std::signbit(held) == std::signbit(value))
        return FileWriteResult{true, {}};
    return Write(section, key, IniFloatText(value));
}

int ConfigurationFile::MostraBoasVindas() const
{
    return ReadInteger(kSection, kMostraBoasVindas, kDefaultMostraBoasVindas);
}
std::string ConfigurationFile::URL0() const { return ReadString(kSection, kURL0); }
std::string ConfigurationFile::URL1() const { return ReadString(kSection, kURL1); }
std::string ConfigurationFile::URL2() const { return ReadString(kSection, kURL2); }
std::string ConfigurationFile::Controle() const { return ReadString(kSection, kControle); }
std::string ConfigurationFile::Chave() const { return ReadString(kSection, kChave); }
int ConfigurationFile::Dom() const { return ReadInteger(kSection, kDom, 0); }
Rate ConfigurationFile::INSSAliquotaEmpregador() const
{
    return ReadRate(kSection, kINSSAliquotaEmpregador, kDefaultINSSAliquotaEmpregador);
}
Rate ConfigurationFile::FGTSAliquota() const
{
    return ReadRate(kSection, kFGTSAliquota, kDefaultFGTSAliquota);
}
Rate ConfigurationFile::FGTSAliquotaMulta() const
{
    return ReadRate(kSection, kFGTSAliquotaMulta, kDefaultFGTSAliquotaMulta);
}
std::string ConfigurationFile::URL_NIT() const
{
    return ReadString(kSection, kURL_NIT, kDefaultURL_NIT);
}
std::string ConfigurationFile::URL_CEI() const
{
    return ReadString(kSection, kURL_CEI, kDefaultURL_CEI);
}

}  // namespace kelvora
