#pragma once

namespace kelvora::calc {

// kelvora-calc ferias --admissao AAAA-MM-DD --inicio AAAA-MM-DD --salario VALOR [--abono]
//   [--adiantamento13] [--dias N [--periodo 1|2]] [--horas-semana H] [--dependentes N] [--conf PASTA]
//   [--csv]
// --horas-semana: a part-time contract's hours a week (up to 25 earns fewer days). With --dias, one period of a split vacation (from 02/06/2015: up to two, one of 14 days or
// more); --periodo 2 takes the first period as the days this one leaves.
// The vacation's figures by the calculation the vacation window uses, its inputs filled from the
// typed values (an employee with no occurrences and one salary) and the tables and law of the
// configuration folder; nothing is written. Exit status 0, or 2 for bad input (a start before the
// first acquisition period is complete, too) with the reason on standard error.
int VacationCommand(int argc, char** argv);

}  // namespace kelvora::calc
