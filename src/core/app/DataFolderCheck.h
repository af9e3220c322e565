#pragma once

#include "app/AppPaths.h"
#include "common/Messages.h"

namespace kelvora {

// Makes sure the data folder exists and holds the eight table files, copying a missing one from
// the seed folder (an existing file is never overwritten). Without either folder the
// installation is broken: the plain message box says so and start-up goes on (the data module
// then offers what it can).
void CheckDataFolder(const AppPaths& paths, Messages& messages);

}  // namespace kelvora
