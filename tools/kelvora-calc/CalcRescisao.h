#pragma once

namespace kelvora::calc {

// kelvora-calc rescisao --admissao AAAA-MM-DD --data AAAA-MM-DD --codigo NN --salario VALOR
//   [--periodos-vencidos N] [--dependentes N] [--parto AAAA-MM-DD] [--experiencia 45+45]
//   [--saldo-fgts-2015 VALOR] [--sem-opcao-fgts] [--csv] [--conf PASTA]
// The whole termination by the calculation the termination window uses. Exit status 0 with the
// figures, 2 for bad input (the reason on standard error).
int Rescisao(int argc, char** argv);

}  // namespace kelvora::calc
