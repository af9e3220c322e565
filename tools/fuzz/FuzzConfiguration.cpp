// Feeds arbitrary bytes to the configuration reader as the configuration file. Every key the
// program reads is read, written back with the value read and read again from the new file:
// the values must come back the same. The program does exactly this at every activation of the
// main window (the employee, the employer's INSS rate, the two addresses) and around every print
// (the page set-up), so a value that changes on the way is a value the user loses.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/ConfigurationFile.h"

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
const std::vector<std::string_view> kFloatKeys = {ConfigurationFile::kINSSAliquotaEmpregador,
                                                  ConfigurationFile::kFGTSAliquota,
                                                  ConfigurationFile::kFGTSAliquotaMulta};

struct Values {
    std::vector<std::string> texts;
    std::vector<int> integers;
    std::vector<double> floats;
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
    values.floats = {file.INSSAliquotaEmpregador(), file.FGTSAliquota(), file.FGTSAliquotaMulta()};
    return values;
}

// A folder of this process, in memory where there is one (the writes are synced to disk),
// removed when the process ends.
struct WorkFolder {
    std::filesystem::path folder;
    WorkFolder()
    {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder = base / ("kelvora-fuzz-ini-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const WorkFolder work;
    static const std::filesystem::path path = work.folder / "kelvora.ini";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    ConfigurationFile file(path);
    if (!file.ReadError().empty()) std::abort();  // a plain file that exists must read
    const Values read = ReadAll(file);

    for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
        if (!file.WriteString(kTextKeys[i].first, kTextKeys[i].second, read.texts[i])) std::abort();
    }
    for (std::size_t i = 0; i < kIntegerKeys.size(); ++i) {
        if (!file.WriteInteger(kGlobal, kIntegerKeys[i], read.integers[i])) std::abort();
    }
    for (std::size_t i = 0; i < kFloatKeys.size(); ++i) {
        if (!file.WriteFloat(kGlobal, kFloatKeys[i], read.floats[i])) std::abort();
    }
    // What this object holds after its writes is what the file holds.
    if (!(ReadAll(file) == read)) std::abort();

    const ConfigurationFile again(path);
    if (!again.ReadError().empty()) std::abort();
    if (!(ReadAll(again) == read)) std::abort();  // a value changed on its way through the file
    return 0;
}
