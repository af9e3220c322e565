// kelvora-dados: checks and exports the program's table files from the command line.
//   kelvora-dados verificar PASTA      reads every *.xml table of the folder and reports each
//   kelvora-dados exportar ARQUIVO.xml writes the table as CSV to standard output

#include <cstdio>
#include <iostream>
#include <string>

#include "data/FileSizeSignal.h"
#include "data/TableCsv.h"
#include "data/TableFile.h"
#include "data/TableFolderCheck.h"

namespace {

using namespace kelvora;

constexpr int kOk = 0;
constexpr int kDamaged = 1;  // a table could not be read
constexpr int kUsage = 2;    // wrong arguments or a folder that cannot be read

int Usage()
{
    std::cerr << "Uso:\n"
                 "  kelvora-dados verificar PASTA       verifica todas as tabelas (*.xml) da pasta\n"
                 "  kelvora-dados exportar ARQUIVO.xml  escreve a tabela em CSV na saída padrão\n";
    return kUsage;
}

int Verify(const std::string& folder)
{
    std::string folderError;
    const std::vector<TableFileCheck> checks = CheckTableFolder(folder, &folderError);
    if (!folderError.empty()) {
        std::cerr << "kelvora-dados: " << folderError << "\n";
        return kUsage;
    }
    int damaged = 0;
    for (const TableFileCheck& check : checks) {
        std::cout << CheckLine(check) << "\n";
        if (check.error) ++damaged;
    }
    std::cout << checks.size() << (checks.size() == 1 ? " arquivo verificado, " : " arquivos verificados, ")
              << damaged << " com defeito\n";
    return damaged == 0 ? kOk : kDamaged;
}

int Export(const std::string& file)
{
    const TableReadResult read = ReadTableFile(file);
    if (!read.ok()) {
        std::cerr << "kelvora-dados: não foi possível ler a tabela: " << read.error->Text() << "\n";
        return kDamaged;
    }
    const std::string csv = TableToCsv(read.table);
    std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "kelvora-dados: falha ao escrever na saída padrão\n";
        return kDamaged;
    }
    return kOk;
}

}  // namespace

int main(int argc, char** argv)
{
    // The CSV may go to a file: past the size limit the write fails and is reported.
    kelvora::IgnoreFileSizeSignal();
    if (argc != 3) return Usage();
    const std::string command = argv[1];
    if (command == "verificar") return Verify(argv[2]);
    if (command == "exportar") return Export(argv[2]);
    return Usage();
}
