#pragma once

#include <string>

namespace kelvora {

// What a document of the pay window is, in words a user recognises in a folder: the viewer's
// title and the name proposed for its PDF. The month is the competence key ("2024-04"); the
// employee's name goes on the documents that are hers (the receipt, the calculation):
// "Recibo 2024-04 Maria das Dores Santos", "GPS 2024-04", "DARF 2024-04", "DAE 2026-03".
// Empty for a code that is not one of the pay window's.
std::string PayDocumentName(const std::string& code, const std::string& monthKey,
                            const std::string& employeeName);

}  // namespace kelvora
