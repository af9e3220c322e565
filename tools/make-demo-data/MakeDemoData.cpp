// Writes a large, realistic data folder (50 employees, 30 years of pay sheets) for trying the
// program with much data and for the data module benchmark.
//
//   make-demo-data <folder> [seed [employees]]

#include <cstdlib>
#include <iostream>

#include "data/DemoData.h"
#include "data/FileSizeSignal.h"

int main(int argc, char* argv[])
{
    kelvora::IgnoreFileSizeSignal();
    if (argc < 2 || argc > 4) {
        std::cerr << "uso: make-demo-data <pasta> [semente [empregados]]\n";
        return 2;
    }
    const std::uint32_t seed =
        argc >= 3 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 20110705;
    const int employees = argc == 4 ? std::atoi(argv[3]) : 50;
    if (employees < 1) {
        std::cerr << "número de empregados inválido: " << argv[3] << '\n';
        return 2;
    }
    const kelvora::DemoDataResult result = kelvora::MakeDemoData(argv[1], seed, employees);
    for (const std::string& error : result.errors) std::cerr << error << '\n';
    if (!result.errors.empty()) return 1;
    std::cout << result.counts.employees << " empregados, " << result.counts.payLines
              << " linhas de folha, " << result.counts.vacations << " férias, "
              << result.counts.thirteenth << " décimos terceiros, " << result.counts.occurrences
              << " ocorrências, " << result.counts.timeRecordDays << " dias de ponto em " << argv[1] << '\n';
    return 0;
}
