#pragma once

#include <QString>

#include "app/AppPaths.h"

namespace kelvora::gui {

// "kelvora --capturas PASTA": opens every window of the program over a small demo data folder
// made in a temporary folder (the installation's help pages copied in) and saves a picture of
// each into `folder`, without a display. Returns the process's exit code (0 when all were saved).
int RunCaptures(const QString& folder, const AppPaths& installation);

}  // namespace kelvora::gui
