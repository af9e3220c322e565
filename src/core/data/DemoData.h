#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvora {

// A large, realistic data folder for measuring the data module: one employer, 50 employees
// admitted in 1981 with 30 years (360 months) of pay sheets each, their contracts, yearly
// vacations and thirteenth salaries, salary changes, advances, absences and certificates, and a
// time record of every day. About 150 000 pay lines and 550 000 days of the time record. The same `seed` always gives the same files.
struct DemoDataCounts {
    std::size_t employees = 0;
    std::size_t payLines = 0;     // rows of Folha.xml
    std::size_t vacations = 0;    // rows of Ferias.xml
    std::size_t thirteenth = 0;   // rows of DecimoTerceiro.xml
    std::size_t occurrences = 0;  // rows of Ocorrencias.xml
    std::size_t timeRecordDays = 0;  // rows of Ponto.xml
};

struct DemoDataResult {
    DemoDataCounts counts;
    std::vector<std::string> errors;  // one per file that could not be written; empty = done
};

// Writes the nine table files into `folder` (created when needed), replacing existing ones.
// `employees` scales everything but the employer (smaller folders for quick runs).
DemoDataResult MakeDemoData(const std::filesystem::path& folder, std::uint32_t seed = 20110705,
                            int employees = 50);

}  // namespace kelvora
