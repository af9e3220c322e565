#pragma once

namespace kelvora::calc {

// kelvora-calc ferias --admissao AAAA-MM-DD --inicio AAAA-MM-DD --salario VALOR [--abono]
//   [--adiantamento13] [--dependentes N] [--conf PASTA] [--csv]
// The vacation's figures by the calculation the vacation window uses, over a temporary program
// folder holding only this employee (no occurrences, one salary). Exit status 0, or 2 for bad
// input with the reason on standard error.
int VacationCommand(int argc, char** argv);

}  // namespace kelvora::calc
