#pragma once

#include <string>

namespace kelvora {

// The feminine form of a role word in a caption, for a person whose SEXO field (of tblEMP or
// tblDOM, given by the caller) begins with "F": a final "o"/"O" becomes "a"/"A", a final "r"/"R"
// gets "a"/"A" appended ("EMPREGADOR" -> "EMPREGADORA"). Any other person, ending or an empty
// word leaves the word unchanged.
std::string GenderInflect(const std::string& sexo, const std::string& word);

// A text written in the neutral form ("O(A) EMPREGADO(A)", "portador(a)", "ao(à)") put in the
// form of a person whose SEXO begins with "F" (feminine: "A EMPREGADA", "portadora", "à") or "M"
// (masculine: "O EMPREGADO", "portador", "ao"). In each "stem(alt)" the masculine keeps the stem;
// the feminine puts an "a" alternative in place of the stem's final "o" (or after any other
// ending) and any other alternative in place of the whole stem. Whoever's sex is not known keeps
// the neutral text.
std::string GenderedText(const std::string& sexo, const std::string& neutral);

}  // namespace kelvora
