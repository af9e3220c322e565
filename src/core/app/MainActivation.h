#pragma once

#include <functional>
#include <random>
#include <string>

#include "app/Selection.h"

namespace kelvora {

class AppContext;

// What the main window keeps from its last activation.
struct MainSettings {
    std::string url0;        // base address of the version report; empty = none
    std::string url1;        // address of the update site; empty = none
    std::string installKey;  // "Chave", 27 characters once generated
};

struct ActivationOutcome {
    MainSettings settings;
    HeaderCaptions header;        // the captions of lbEmp, lbDom and the state of bSel
    bool contractLocked = false;  // show the "CONT. INATIVO" marker
    std::string writeError;       // the first configuration write that failed; empty = none
};

// The main window's activation, run at start and whenever a task window closes: re-reads the
// configuration (the install key, made with `random` when missing), selects the first employer
// and the last selected employee ("Dom"), reads the configured rates into the context, writes
// back "Dom", the employer's INSS rate and the two page addresses, runs the experience reminder
// and positions the current rows. A failed configuration write is returned, not shown.
// `showHeader`, when given, receives the new header before the reminder can show its message,
// so the message stands over the names it speaks of.
ActivationOutcome ActivateMainWindow(AppContext& context, std::mt19937& random,
                                     const std::function<void(const HeaderCaptions&)>& showHeader = {});

}  // namespace kelvora
