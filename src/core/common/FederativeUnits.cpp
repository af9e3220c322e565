#include "common/FederativeUnits.h"

namespace kelvora {

const std::array<std::string, 27> UFList = {
    "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

void FillUFList(std::vector<std::string>& list)
{
    list.assign(UFList.begin(), UFList.end());
}

}  // namespace kelvora
