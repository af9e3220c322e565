#pragma once

#include <string>

namespace kelvora {

// What went wrong with a table file: which file, which line (1-based; 0 when the fault is not
// at a line, e.g. a file that cannot be opened) and why, in Portuguese for the user.
struct TableError {
    std::string file;    // the file name as given to the reader or writer
    int line = 0;        // 1-based line of the element at fault; 0 = no line
    std::string reason;  // "valor inválido para o campo VALOR (tipo r8): \"abc\""

    // "Folha.xml, linha 3: valor inválido ..." (without the line part when line is 0).
    std::string Text() const;
};

}  // namespace kelvora
