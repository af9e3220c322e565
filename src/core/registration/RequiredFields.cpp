#include "registration/RequiredFields.h"

#include "common/Formats.h"
#include "data/Cursor.h"

namespace kelvora {

const std::string kRequiredFieldsMessage =
    "Existem campos obrigatórios (assinalados em VERMELHO) que não foram preenchidos!";

std::vector<std::string> EmptyRequiredFields(const Cursor& cursor,
                                             const std::vector<ControlText>& controls)
{
    std::vector<std::string> empty;
    for (const ControlText& control : controls) {
        if (Trim(control.text).empty() && cursor.Mark(control.field) == kRequiredFieldMark)
            empty.push_back(control.field);
    }
    return empty;
}

}  // namespace kelvora
