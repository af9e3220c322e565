/*
 * Maps a pay-window document code to the name shown in the viewer and proposed for its PDF.
 * Receipt and calculation-memory names carry the competence key and the employee's name, guide
 * names carry only the key, and any other code yields an empty string.
 */
#include "payroll/PayDocumentNames.h"

#include "payroll/PayDocuments.h"
#include "payroll/PayStatements.h"

namespace kelvora {

std::string PayDocumentName(const std::string& code, const std::string& monthKey,
                            const std::string& employeeName)
{
    const auto withEmployee = [&](const std::string& what) {
        std::string name = what + " " + monthKey;
        // With an empty employee name the bare form remains, such as "Recibo 2024-04".
        if (!employeeName.empty()) name += " " + employeeName;
        return name;
    };
    if (code == kPayReceiptCode) return withEmployee("Recibo");
    if (code == kPayMemoryCode) return withEmployee("Memória de cálculo");
    if (code == kPayGpsCode) return "GPS " + monthKey;
    if (code == kPayDarfCode) return "DARF " + monthKey;
    if (code == kPayDaeCode) return "DAE " + monthKey;
    return {};
}

}  // namespace kelvora
