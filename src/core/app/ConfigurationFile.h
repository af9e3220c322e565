#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Rate.h"

#include "app/IniFile.h"

namespace kelvora {

// What came of a write; `error` says what failed, for the user, when `ok` is false.
struct FileWriteResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

// The program's configuration file: an INI file named after the executable, Windows-1252 on disk
// (a UTF-8 file that starts with a byte-order mark, as some editors write, is read as UTF-8 and
// written back as UTF-8 with its mark, so no character it holds is lost).
// Integers are written in decimal, floats with the decimal comma ("0,12"). Every write goes to
// the file at once, whole and atomically; a failed write changes neither the file nor this object.
class ConfigurationFile {
public:
    static constexpr std::string_view kSection = "Global";

    // The keys of the section "Global".
    static constexpr std::string_view kMostraBoasVindas = "MostraBoasVindas";
    static constexpr std::string_view kURL0 = "URL0";
    static constexpr std::string_view kURL1 = "URL1";
    static constexpr std::string_view kURL2 = "URL2";
    static constexpr std::string_view kControle = "Controle";
    static constexpr std::string_view kChave = "Chave";
    static constexpr std::string_view kEmp = "Emp";
    static constexpr std::string_view kDom = "Dom";
    static constexpr std::string_view kINSSAliquotaEmpregador = "INSS_Aliquota_Empregador";
    static constexpr std::string_view kFGTSAliquota = "FGTS_Aliquota";
    static constexpr std::string_view kFGTSAliquotaMulta = "FGTS_Aliquota_Multa";
    static constexpr std::string_view kURL_NIT = "URL_NIT";
    static constexpr std::string_view kURL_CEI = "URL_CEI";

    // Defaults of the keys that have one other than empty or 0.
    static constexpr int kDefaultMostraBoasVindas = 1;
    static constexpr Rate kDefaultINSSAliquotaEmpregador = Rate::Percent(12);
    static constexpr Rate kDefaultFGTSAliquota = Rate::Percent(8);
    static constexpr Rate kDefaultFGTSAliquotaMulta = Rate::Percent(40);
    // The social-security institute's public page on registering with it (where a worker
    // obtains a NIT). The CEI of household employers has been replaced by the employer's
    // registration in eSocial, under the CPF: its public page is where a CEI used to be obtained.
    static constexpr std::string_view kDefaultURL_NIT =
        "https://www.gov.br/inss/pt-br/direitos-e-deveres/inscricao-e-contribuicao/inscricao";
    static constexpr std::string_view kDefaultURL_CEI = "https://www.gov.br/esocial/pt-br";

    // "/opt/Kelvora/bin/kelvora" -> "/opt/Kelvora/bin/kelvora.ini".
    static std::filesystem::path PathForExecutable(const std::filesystem::path& executable);

    // Reads the file. A missing file is an empty configuration, every key at its default. A file
    // that exists but cannot be read leaves ReadError set, and then every write is refused, so
    // that the keys this program does not know are not overwritten.
    explicit ConfigurationFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    // Empty when the file was read or does not exist.
    const std::string& ReadError() const { return readError_; }

    // Any section and key. A missing key, or an integer or float that does not read as one,
    // gives the default. Floats read with "," or "." as the decimal mark.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    double ReadFloat(std::string_view section, std::string_view key, double defaultValue) const;
    // A rate written as a fraction ("0,12", "0.08"), read exactly; the default when the key is
    // missing or its text is not such a number.
    Rate ReadRate(std::string_view section, std::string_view key, Rate defaultValue) const;

    [[nodiscard]] FileWriteResult WriteString(std::string_view section, std::string_view key,
                                              std::string_view value);
    [[nodiscard]] FileWriteResult WriteInteger(std::string_view section, std::string_view key,
                                               int value);
    [[nodiscard]] FileWriteResult WriteRate(std::string_view section, std::string_view key, Rate value);
    // A value the file already holds (in any text that reads as it) is left as written there.
    [[nodiscard]] FileWriteResult WriteFloat(std::string_view section, std::string_view key,
                                             double value);

    // The keys of "Global" with their defaults.
    int MostraBoasVindas() const;  // 1 = show the welcome window at the next check
    std::string URL0() const;      // base address of the version report; empty = none
    std::string URL1() const;      // address of the update site; empty = none
    std::string URL2() const;      // base address of the tax-table downloads; empty = none
    std::string Controle() const;  // version marker of the tables; empty = none yet
    std::string Chave() const;     // install key; empty = not generated yet
    int Dom() const;               // id of the last selected employee; 0 = none
    Rate INSSAliquotaEmpregador() const;  // employer's INSS rate, written as a fraction ("0,12")
    Rate FGTSAliquota() const;            // FGTS deposit rate, a fraction
    Rate FGTSAliquotaMulta() const;       // FGTS fine rate on dismissal, a fraction
    std::string URL_NIT() const;  // page for registering a NIT
    std::string URL_CEI() const;  // page for obtaining a CEI

private:
    FileWriteResult Write(std::string_view section, std::string_view key, std::string_view value);

    std::filesystem::path path_;
    IniFile ini_;
    std::string readError_;
    bool utf8_ = false;  // the file began with the UTF-8 mark: it is written back as UTF-8
};

// The platform's text forms of numbers in the configuration file.
std::string IniFloatText(double value);                                 // "0,12", "1E-5"
bool ParseIniFloat(std::string_view text, double& out);                 // "0,12", "0.12", "+1"
bool ParseIniInteger(std::string_view text, int& out);                  // "-12", " 7 "

}  // namespace kelvora
