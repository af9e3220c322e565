#include "data/FileSizeSignal.h"

#include <csignal>

namespace kelvora {

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace kelvora
