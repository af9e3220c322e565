#include "registration/SexChange.h"

#include <algorithm>

#include "common/Formats.h"

namespace kelvora {

const std::vector<std::string> kSexItems = {"MASC.", "FEM."};

const std::vector<std::string>& CivilStatusItems(CivilStatusForm form)
{
    static const std::vector<std::string> neutral = {"SOLTEIRO(A)", "CASADO(A)", "SEPARADO(A)",
                                                     "DIVORCIADO(A)", "VIUVO(A)"};
    static const std::vector<std::string> feminine = {"SOLTEIRA", "CASADA", "SEPARADA",
                                                      "DIVORCIADA", "VIÚVA"};
    // The masculine "VIUVO" carries no accent, as the forms printed so far.
    static const std::vector<std::string> masculine = {"SOLTEIRO", "CASADO", "SEPARADO",
                                                       "DIVORCIADO", "VIUVO"};
    switch (form) {
    case CivilStatusForm::Feminine: return feminine;
    case CivilStatusForm::Masculine: return masculine;
    case CivilStatusForm::Neutral: break;
    }
    return neutral;
}

SexChangeResult SexChange(bool feminine, const std::string& nationality)
{
    SexChangeResult result;
    result.civilStatusForm = feminine ? CivilStatusForm::Feminine : CivilStatusForm::Masculine;
    const std::string plain = UpperCaseText(Trim(nationality));
    if (plain.empty() || plain.rfind("BRAS", 0) == 0)
        result.nationality = feminine ? "BRASILEIRA" : "BRASILEIRO";
    return result;
}

bool IsFeminineSex(const std::string& sexItem)
{
    return sexItem == "FEM.";
}

CivilStatusForm CivilStatusFormFor(const std::string& estCivil, const std::string& sexo)
{
    const auto holds = [&estCivil](CivilStatusForm form) {
        const std::vector<std::string>& items = CivilStatusItems(form);
        return std::find(items.begin(), items.end(), estCivil) != items.end();
    };
    if (!estCivil.empty()) {
        for (CivilStatusForm form :
             {CivilStatusForm::Neutral, CivilStatusForm::Feminine, CivilStatusForm::Masculine}) {
            if (holds(form)) return form;
        }
    }
    if (sexo == "FEM.") return CivilStatusForm::Feminine;
    if (sexo == "MASC.") return CivilStatusForm::Masculine;
    return CivilStatusForm::Neutral;
}

}  // namespace kelvora
