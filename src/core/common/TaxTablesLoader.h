#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "common/TaxTables.h"

namespace kelvora {

// The two table files, in the configuration folder of the program ("conf" under AppDir).
inline constexpr const char* kIRPFTableFile = "Tabela_IRPF.dat";
inline constexpr const char* kINSSTableFile = "Tabela_INSS.dat";

// A fault of a table file that no message of the loader names: which file, which line, what.
struct TaxTableProblem {
    std::string file;  // file name, "Tabela_INSS.dat"
    int line = 0;      // 1-based line number; 0 when the file as a whole could not be read
    std::string what;  // Portuguese, for the user

    std::string Text() const;  // "Tabela_INSS.dat, linha 12: ..." (or without the line)
};

struct TaxTablesLoadResult {
    bool keyAccepted = false;  // false: the key was refused and the previous tables stay in force
    std::vector<TaxTableProblem> problems;  // in the order found, IRPF file first
};

// Fills `tables` with the lines of the two files in `confFolder` in force for the competence
// month `monthKey` ("yyyy-mm"): in each file the line with the latest key not later than the
// month, wherever it stands (two lines with the same key are reported, and such a line is never
// used). A key that is not seven characters or whose year is below 1950 changes nothing
// and shows nothing. Shows through messages.PlainMessage "FALHA 23747-IRPF - Procurava Mes=<key>"
// or "FALHA 23747-INSS" when no line is in force (that table is then empty), and
// "ERRO Tabela IRPF Codigo: 1734" or "ERRO Tabela INSS Codigo: 2213" once per limit below -2.
// A file that cannot be read leaves its table empty and is reported in the result.
TaxTablesLoadResult LoadTaxTables(const std::string& monthKey, const std::filesystem::path& confFolder,
                                  TaxTables& tables, Messages& messages);
// The same from two files that may lie in different folders (an updated one and an installed one).
TaxTablesLoadResult LoadTaxTableFiles(const std::string& monthKey, const std::filesystem::path& irpfFile,
                                      const std::filesystem::path& inssFile, TaxTables& tables, Messages& messages);

// The same from the two files' texts (UTF-8), for the fuzzer and the checks of a downloaded file.
TaxTablesLoadResult LoadTaxTablesFromTexts(const std::string& monthKey, const std::string& irpfText,
                                           const std::string& inssText, TaxTables& tables, Messages& messages);

}  // namespace kelvora
