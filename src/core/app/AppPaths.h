#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/UserBaseFolders.h"

namespace kelvora {

// Where the program finds its files. The program folder (AppDir: bin/ with the executable, and
// beside it the seed tables, templates, help, pictures and default tax/rules files) is only read.
// The user's own files (tables, backups, tax/rules files an update installed, the configuration
// the program writes) live in the user's folders, so rebuilding or reinstalling the program never
// touches them; a program folder holding a file named "portatil" beside bin/ keeps them inside itself.
struct AppPaths {
    std::filesystem::path appDir;             // the program folder
    std::filesystem::path configurationFile;  // the configuration the program reads and writes

    // The folder of the user's tables, backups and updated tax/rules files; empty: the program
    // folder itself (a portable program, and the tests' temporary program folders).
    std::filesystem::path userDir;
    // The configuration installed with the program, copied as the user's first configuration;
    // empty: none.
    std::filesystem::path defaultConfigurationFile;
    // Where PDFs and file dialogs start; empty: no preference.
    std::filesystem::path documentsDir;
    // Program folders of earlier versions that kept the tables inside themselves: on the first
    // start their tables are offered to be brought over.
    std::vector<std::filesystem::path> olderProgramFolders;

    std::filesystem::path dataDirOverride;    // a data folder elsewhere (the command line's --pasta); empty: dados/
    // The tax and rules files taken from this folder alone (the command line's --conf); empty:
    // the updated ones first, then the installed ones.
    std::filesystem::path confDirOverride;
    // Where ConfFile looks first for an updated file; empty: ConfDir(). Set by the command-line tool,
    // which reads the user's updated files but keeps its data and backups where it was told.
    std::filesystem::path updatedConfDirOverride;

    std::filesystem::path UserDir() const { return userDir.empty() ? appDir : userDir; }
    std::filesystem::path DataDir() const { return dataDirOverride.empty() ? UserDir() / "dados" : dataDirOverride; }
    std::filesystem::path BackupDir() const { return UserDir() / "bkp"; }
    // Where an update writes the tax and rules files; they win over the installed ones.
    std::filesystem::path ConfDir() const { return UserDir() / "conf"; }
    std::filesystem::path InstalledConfDir() const { return appDir / "conf"; }
    // The file of that name in ConfDir when an update put it there, else the installed one (or,
    // with confDirOverride, the one in that folder).
    std::filesystem::path ConfFile(const std::string& name) const;
    std::filesystem::path SeedDir() const { return appDir / "dados_ini"; }
    std::filesystem::path TemplatesDir() const { return appDir / "modelos"; }
    std::filesystem::path HelpDir() const { return appDir / "help"; }
    std::filesystem::path ImagesDir() const { return appDir / "imagens"; }
    // The occupation list: the user's copy in the data folder when there is one, else the installed one.
    std::filesystem::path OccupationsFile() const;
    bool Portable() const { return userDir.empty() || userDir == appDir; }

    // The paths of a program folder whose executable is `executable` (".../Kelvora/bin/kelvora"),
    // with everything inside it: AppDir is the parent of the executable's folder.
    static AppPaths ForExecutable(const std::filesystem::path& executable);
    // The same with the user's files in the user's folders ($XDG_DATA_HOME/kelvora/,
    // $XDG_CONFIG_HOME/kelvora/kelvora.ini), unless the program folder holds "portatil".
    static AppPaths ForInstallation(const std::filesystem::path& executable, const UserBaseFolders& user);
};

// The name of the file that makes a program folder keep the user's files inside itself.
inline constexpr const char* kPortableMarker = "portatil";

// The eight table files, in the order in which the data folder check copies them.
inline constexpr const char* kTableFileNames[] = {
    "Contrato.xml", "DecimoTerceiro.xml", "Empregado.xml", "Empregador.xml",
    "Ferias.xml",   "Folha.xml",          "Ocorrencias.xml", "Rescisao.xml"};

}  // namespace kelvora
