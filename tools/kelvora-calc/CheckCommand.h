#pragma once

namespace kelvora::calc {

// kelvora-calc conferir --pasta DADOS [--empregado N] [--csv] [--hoje AAAA-MM-DD] [--conf PASTA]
int CheckCommand(int argc, char** argv);

}  // namespace kelvora::calc
