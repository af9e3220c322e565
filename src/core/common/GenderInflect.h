#pragma once

#include <string>

namespace kelvora {

// The feminine form of a role word in a caption, for a person whose SEXO field (of tblEMP or
// tblDOM, given by the caller) begins with "F": a final "o"/"O" becomes "a"/"A", a final "r"/"R"
// gets "a"/"A" appended ("EMPREGADOR" -> "EMPREGADORA"). Any other person, ending or an empty
// word leaves the word unchanged.
std::string GenderInflect(const std::string& sexo, const std::string& word);

}  // namespace kelvora
