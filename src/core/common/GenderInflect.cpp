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

std::string GenderedText(const std::string& sexo, const std::string& neutral)
{
    const bool feminine = sexo.starts_with('F');
    if (!feminine && !sexo.starts_with('M')) return neutral;
    std::string result;
    std::size_t from = 0;
    for (std::size_t open = neutral.find('('); open != std::string::npos; open = neutral.find('(', from)) {
        const std::size_t close = neutral.find(')', open);
        if (close == std::string::npos) break;
        std::string stem = neutral.substr(from, open - from);
        const std::string alternative = neutral.substr(open + 1, close - open - 1);
        if (feminine) {
            // The stem is the word before the parenthesis: the text up to it stays as it is.
            const std::size_t wordStart = stem.find_last_of(' ') == std::string::npos ? 0 : stem.find_last_of(' ') + 1;
            std::string word = stem.substr(wordStart);
            stem.erase(wordStart);
            if (alternative == "a" || alternative == "A") {
                if (!word.empty() && (word.back() == 'o' || word.back() == 'O')) word.pop_back();
                word += alternative;
            } else {
                word = alternative;
            }
            stem += word;
        }
        result += stem;
        from = close + 1;
    }
    return result + neutral.substr(from);
}

}  // namespace kelvora
