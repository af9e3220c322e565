#pragma once

namespace kelvora::calc {

// kelvora-calc decimo --ano AAAA --salario VALOR [--admissao AAAA-MM-DD] [--parcela1 AAAA-MM-DD]
//   [--dependentes N] [--conf PASTA] [--csv]
// The thirteenth salary of a year by the calculation the thirteenth window uses, its inputs
// filled from the typed values: an employee with no occurrences and one salary, the second
// instalment paid on 20 December, the tables and law of December from the configuration folder.
// Nothing is written. Exit status 0, or 2 for bad input with the reason on standard error.
int Decimo(int argc, char** argv);

}  // namespace kelvora::calc
