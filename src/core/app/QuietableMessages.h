#pragma once

#include "common/Messages.h"

namespace kelvora {

// The context's messages: each goes on to the program's dialog (or a test's script), except
// while a QuietScope holds them, as when a check recomputes many months in the background and
// must not stop at every message meant for a window. Questions are then answered "Não".
class QuietableMessages final : public Messages {
public:
    explicit QuietableMessages(Messages& target) : target_(target) {}

    void ShowMsg(const std::string& text) override;
    int AskMsg(const std::string& text, const std::string& buttons) override;
    void PlainMessage(const std::string& text) override;

    // Messages held back since the scope began.
    int HeldBack() const { return heldBack_; }

private:
    friend class QuietScope;
    Messages& target_;
    int quietDepth_ = 0;
    int heldBack_ = 0;
};

// Holds the messages back while it lives; nested scopes are allowed.
class QuietScope {
public:
    explicit QuietScope(QuietableMessages& messages) : messages_(messages)
    {
        if (messages_.quietDepth_++ == 0) messages_.heldBack_ = 0;
    }
    ~QuietScope() { --messages_.quietDepth_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    QuietableMessages& messages_;
};

}  // namespace kelvora
