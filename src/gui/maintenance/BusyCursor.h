#pragma once

#include <string>

#include "common/Messages.h"

namespace kelvora::gui {

// The busy cursor of a request that blocks the window, shown from construction to destruction.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The messages of a busy step: the cursor is the normal one while a message waits for the user,
// and busy again after.
class BusyMessages final : public Messages {
public:
    explicit BusyMessages(Messages& messages) : messages_(messages) {}
    void ShowMsg(const std::string& text) override;
    int AskMsg(const std::string& text, const std::string& buttons) override;
    void PlainMessage(const std::string& text) override;

private:
    Messages& messages_;
};

}  // namespace kelvora::gui
