#pragma once

namespace kelvora::gui {

// Whether the computer seems to be online: the platform's network information where a backend
// answers, else whether some network interface other than loopback is up and running.
bool ComputerIsOnline();

}  // namespace kelvora::gui
