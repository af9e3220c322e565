// Writes the eight empty tables of the installation's seed folder (dados_ini) from the table
// definitions of the core, so the field lists exist in one place.
//
//   seed-tables <folder>

#include <iostream>

#include "data/FileSizeSignal.h"
#include "data/SeedTables.h"

int main(int argc, char* argv[])
{
    kelvora::IgnoreFileSizeSignal();
    if (argc != 2) {
        std::cerr << "uso: seed-tables <pasta>\n";
        return 2;
    }
    const std::vector<kelvora::TableError> errors = kelvora::WriteSeedTables(argv[1]);
    for (const kelvora::TableError& error : errors) std::cerr << error.Text() << '\n';
    return errors.empty() ? 0 : 1;
}
