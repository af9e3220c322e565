#pragma once

#include <QString>

class QKeyEvent;

namespace kelvora::gui {

// Digits only; digits, "." and "-" (document numbers); digits, the decimal "," and the
// thousands "." (money, read by MoneyInput.h).
inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kDocumentNumberCharacters = QStringLiteral("0123456789.-");
inline const QString kMoneyCharacters = QStringLiteral("0123456789,.");

// The input filter of a field: a key press that types a character outside `allowed` is dropped;
// keys that type nothing (arrows, Delete, shortcuts with Ctrl) and Backspace always pass.
bool TypedCharacterAllowed(const QKeyEvent& event, const QString& allowed);

}  // namespace kelvora::gui
