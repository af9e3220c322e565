/*
 * Formats an error as the file, then ", linha N" when a line is known, then the reason.
 */
#include "data/TableError.h"

namespace kelvora {

std::string TableError::Text() const
{
    std::string text = file;
    if (line > 0) text += ", linha " + std::to_string(line);
    return text + ": " + reason;
}

}  // namespace kelvora
