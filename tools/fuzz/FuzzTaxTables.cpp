// Feeds arbitrary bytes to the tax-table loader and the rules file reader, then computes with
// whatever they accepted: a table the loader lets through must never overflow the arithmetic (the
// sanitizers stop on undefined behaviour; Money throws on overflow, which ends the run here).
// Input: the IRPF file's text, a NUL byte, the INSS file's text, a NUL byte, the rules file's text.
// Each input is loaded for one month, taken from the input (each load reads both files whole):
// three months per input would run three times slower for no more paths.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/IncomeTax.h"
#include "common/Legislation.h"
#include "common/Messages.h"
#include "common/TaxCalculations.h"
#include "common/TaxTablesLoader.h"

namespace {

class SilentMessages : public kelvora::Messages {
public:
    void ShowMsg(const std::string&) override {}
    int AskMsg(const std::string&, const std::string&) override { return kelvora::kAnswerNo; }
    void PlainMessage(const std::string&) override {}
};

std::vector<std::string> Parts(std::string_view bytes)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 2) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) break;
        parts.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(bytes.substr(std::min(start, bytes.size())));
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvora;
    const std::vector<std::string> parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
    SilentMessages messages;
    std::vector<TaxTableProblem> problems;
    const Legislation law = Legislation::FromText(parts[2], problems);
    static const char* const kMonths[] = {"2011-03", "2026-01", "1999-12"};
    for (const char* key : {kMonths[size % 3]}) {
        TaxTables tables;
        LoadTaxTablesFromTexts(key, parts[0], parts[1], tables, messages);
        const std::string month(key);
        const LawRules rules = law.ForMonth(std::stoi(month.substr(0, 4)), std::stoi(month.substr(5, 2)),
                                            ConfiguredRates());
        for (const Money base : {Money(), Money::FromCents(1), Money::FromReais(1621), Money::FromReais(999'999'999),
                                 Money::FromReais(-500)}) {
            Money inssBase = base;
            const Money inss = INSSValue(tables, inssBase);
            (void)INSSSlices(tables, base);
            for (int dependants : {0, 1, 99}) {
                const IncomeTaxResult tax = MonthlyIncomeTax(tables, rules, base, inss, dependants);
                if (tax.tax < Money()) __builtin_trap();  // never a negative withholding
            }
        }
        (void)rules.GuideDueDate(2026, 12);
    }
    return 0;
}
