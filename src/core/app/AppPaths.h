#pragma once

#include <filesystem>

namespace kelvora {

// Where the installation keeps its files. The executable lives in AppDir/bin; the data, seed,
// configuration, template and help folders lie beside bin.
struct AppPaths {
    std::filesystem::path appDir;             // the program folder
    std::filesystem::path configurationFile;  // the executable's name with ".ini"

    std::filesystem::path dataDirOverride;    // a data folder elsewhere (the command line's --pasta); empty: AppDir/dados

    std::filesystem::path DataDir() const { return dataDirOverride.empty() ? appDir / "dados" : dataDirOverride; }
    std::filesystem::path SeedDir() const { return appDir / "dados_ini"; }
    std::filesystem::path ConfDir() const { return appDir / "conf"; }
    std::filesystem::path TemplatesDir() const { return appDir / "modelos"; }
    std::filesystem::path HelpDir() const { return appDir / "help"; }
    std::filesystem::path ImagesDir() const { return appDir / "imagens"; }
    std::filesystem::path BackupDir() const { return appDir / "bkp"; }

    // The paths of an installation whose executable is `executable` (".../Kelvora/bin/kelvora"):
    // AppDir is the parent of the executable's folder.
    static AppPaths ForExecutable(const std::filesystem::path& executable);
};

// The eight table files, in the order in which the data folder check copies them.
inline constexpr const char* kTableFileNames[] = {
    "Contrato.xml", "DecimoTerceiro.xml", "Empregado.xml", "Empregador.xml",
    "Ferias.xml",   "Folha.xml",          "Ocorrencias.xml", "Rescisao.xml"};

}  // namespace kelvora
