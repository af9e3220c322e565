#pragma once

#include <string>
#include <vector>

namespace kelvora {

class Cursor;

// The mark the data module gives the required fields of the person tables.
constexpr int kRequiredFieldMark = 10;

// "Existem campos obrigatórios (assinalados em VERMELHO) que não foram preenchidos!"
extern const std::string kRequiredFieldsMessage;

// The text one edit or combo box of a record window shows, with the field it edits.
struct ControlText {
    std::string field;
    std::string text;
};

// The fields of `controls` whose text is empty (blanks only count as empty) and whose field the
// cursor marks as required: the controls to paint red. In the order of `controls`.
std::vector<std::string> EmptyRequiredFields(const Cursor& cursor,
                                             const std::vector<ControlText>& controls);

}  // namespace kelvora
