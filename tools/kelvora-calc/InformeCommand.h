#pragma once

namespace kelvora::calc {

// kelvora-calc informe --pasta DADOS --empregado N --ano AAAA [--csv]
// The employee's yearly income statement from the stored pay sheets, vacations and thirteenth
// salary of a data folder (nothing is written). Exit status 0, or 2 for bad input with the reason
// on standard error; the months without a stored sheet are warned of on standard error.
int InformeCommand(int argc, char** argv);

}  // namespace kelvora::calc
