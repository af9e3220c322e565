#pragma once

namespace kelvora::calc {

// kelvora-calc agenda --pasta DADOS [--de AAAA-MM-DD] [--ate AAAA-MM-DD] [--ics ARQUIVO] [--csv]
//                     [--hoje AAAA-MM-DD] [--conf PASTA]
int AgendaCommand(int argc, char** argv);

}  // namespace kelvora::calc
