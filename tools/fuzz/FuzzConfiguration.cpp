// Feeds arbitrary bytes to the configuration reader as the configuration file. Every key the
// program reads is read; a few of them, chosen by the input, are written back with the value read
// (each write replaces the file whole, so writing all nineteen would make each input cost
// nineteen file replacements); then every key is read again, from the object and from the new
// file: the values must come back the same. The program does exactly this at every activation of the
// main window (the employee, the employer's INSS rate, the two addresses) and around every print
// (the page set-up), so a value that changes on the way is a value the user loses.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConfigurationFile.h"
#include "FuzzWorkFolder.h"

namespace {

using kelvora::ConfigurationFile;

constexpr std::string_view kPageSetup = "PageSetup";
constexpr std::string_view kGlobal = ConfigurationFile::kSection;

// Text keys: (section, key). The page set-up keys are those the printing code keeps.
const std::vector<std::pair<std::string_view, std::string_view>> kTextKeys = {
    {kGlobal, ConfigurationFile::kURL0},       {kGlobal, ConfigurationFile::kURL1},
    {kGlobal, ConfigurationFile::kURL2},       {kGlobal, ConfigurationFile::kControle},
    {kGlobal, ConfigurationFile::kChave},      {kGlobal, ConfigurationFile::kURL_NIT},
    {kGlobal, ConfigurationFile::kURL_CEI},    {kPageSetup, "Header"},
    {kPageSetup, "Footer"},                    {kPageSetup, "margin_bottom"},
    {kPageSetup, "margin_top"},                {kPageSetup, "margin_left"},
    {kPageSetup, "margin_right"},
};
const std::vector<std::string_view> kIntegerKeys = {ConfigurationFile::kMostraBoasVindas,
                                                    ConfigurationFile::kEmp, ConfigurationFile::kDom};
const std::vector<std::string_view> kRateKeys = {ConfigurationFile::kINSSAliquotaEmpregador,
                                                  ConfigurationFile::kFGTSAliquota,
                                                  ConfigurationFile::kFGTSAliquotaMulta};

struct Values {
    std::vector<std::string> texts;
    std::vector<int> integers;
    std::vector<kelvora::Rate> rates;
    bool operator==(const Values&) const = default;
};

// As the program reads them: the accessors of "Global" with their defaults, the page set-up as
// plain strings.
Values ReadAll(const ConfigurationFile& file)
{
    Values values;
    values.texts = {file.URL0(), file.URL1(), file.URL2(), file.Controle(), file.Chave(),
                    file.URL_NIT(), file.URL_CEI()};
    for (std::size_t i = values.texts.size(); i < kTextKeys.size(); ++i)
        values.texts.push_back(file.ReadString(kTextKeys[i].first, kTextKeys[i].second));
    values.integers = {file.MostraBoasVindas(), file.ReadInteger(kGlobal, ConfigurationFile::kEmp, 0),
                       file.Dom()};
    values.rates = {file.INSSAliquotaEmpregador(), file.FGTSAliquota(), file.FGTSAliquotaMulta()};
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const kelvora::fuzz::WorkFolder work("kelvora-fuzz-ini");
    static const std::filesystem::path path = work.folder / "kelvora.ini";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    ConfigurationFile file(path);
    if (!file.ReadError().empty()) std::abort();  // a plain file that exists must read
    const Values read = ReadAll(file);

    // Three keys of the nineteen, taken from the input so that a run replays the same writes.
    const std::size_t keyCount = kTextKeys.size() + kIntegerKeys.size() + kRateKeys.size();
    std::size_t pick = size;
    for (std::size_t i = 0; i < size && i < 8; ++i) pick = pick * 31 + data[i];
    for (int n = 0; n < 3; ++n, pick = pick / keyCount + 7 * (n + 1)) {
        std::size_t key = pick % keyCount;
        if (key < kTextKeys.size()) {
            if (!file.WriteString(kTextKeys[key].first, kTextKeys[key].second, read.texts[key])) std::abort();
            continue;
        }
        key -= kTextKeys.size();
        if (key < kIntegerKeys.size()) {
            if (!file.WriteInteger(kGlobal, kIntegerKeys[key], read.integers[key])) std::abort();
            continue;
        }
        key -= kIntegerKeys.size();
        if (!file.WriteRate(kGlobal, kRateKeys[key], read.rates[key])) std::abort();
    }
    // What this object holds after its writes is what the file holds.
    if (!(ReadAll(file) == read)) std::abort();

    const ConfigurationFile again(path);
    if (!again.ReadError().empty()) std::abort();
    if (!(ReadAll(again) == read)) std::abort();  // a value changed on its way through the file
    return 0;
}
