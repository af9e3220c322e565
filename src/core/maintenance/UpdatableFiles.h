#pragma once

#include <string>
#include <string_view>

namespace kelvora {

// The three files the update replaces, all in the configuration folder.
enum class UpdatableFile { INSS, IRPF, Legislation };

struct UpdatableFileInfo {
    UpdatableFile kind;
    const char* localName;   // the installed file, "Tabela_INSS.dat"
    const char* remotePath;  // appended to "URL2": "/tab-inss.dat"
    const char* label;       // in the status message: "Tabela de INSS"
};

inline constexpr UpdatableFileInfo kUpdatableFiles[] = {
    {UpdatableFile::INSS, "Tabela_INSS.dat", "/tab-inss.dat", "Tabela de INSS"},
    {UpdatableFile::IRPF, "Tabela_IRPF.dat", "/tab-irpf.dat", "Tabela de IRPF"},
    {UpdatableFile::Legislation, "Legislacao.dat", "/legislacao.dat", "Legislação"},
};

const UpdatableFileInfo& InfoOf(UpdatableFile kind);

// The nine characters every table and rules file begins with.
inline constexpr std::string_view kTableHeader = "# Kelvora";

}  // namespace kelvora
