#include "common/GenderInflect.h"

namespace kelvora {

std::string GenderInflect(const std::string& sexo, const std::string& word)
{
    if (sexo.empty() || sexo[0] != 'F' || word.empty()) return word;
    std::string result = word;
    switch (result.back()) {
    case 'o': result.back() = 'a'; break;
    case 'O': result.back() = 'A'; break;
    case 'r': result += 'a'; break;
    case 'R': result += 'A'; break;
    default: break;
    }
    return result;
}

}  // namespace kelvora
