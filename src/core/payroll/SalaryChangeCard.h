#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Money.h"

namespace kelvora {

// One text the work-card window writes over the salary-change page (mode "AltSal", in blue), at
// the page's pixel position (x, y); the window places the label at left x + 5, top y - 5.
struct SalaryChangeCardText {
    int x = 0;
    int y = 0;
    std::string text;
};

// The salary-change page: the change date as "dd", "mm" and "yyyy", "R$ %.2n" of the new salary,
// the occupation title (CARGO from its 11th character, as written), the occupation code (its
// first 7 characters) and " reajuste salarial". `cargo` is the contract's CARGO
// ("5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO").
std::vector<SalaryChangeCardText> SalaryChangeCardTexts(DateTime changeDate, Money amount,
                                                        const std::string& cargo);

}  // namespace kelvora
