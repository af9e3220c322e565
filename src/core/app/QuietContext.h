#pragma once

#include "app/AppContext.h"

namespace kelvora {

// Holds back the context's messages while it lives, for work done in the background (the
// main window's calendar, a check of every month), and forgets the problems of the rules and
// table files met meanwhile, so the window that needs those files still shows them.
class QuietContext {
public:
    explicit QuietContext(AppContext& context)
        : context_(context), scope_(context.messages), notices_(context.fileNotices)
    {
    }
    ~QuietContext() { context_.fileNotices = notices_; }
    QuietContext(const QuietContext&) = delete;
    QuietContext& operator=(const QuietContext&) = delete;

    // Messages held back so far.
    int HeldBack() const { return context_.messages.HeldBack(); }

private:
    AppContext& context_;
    QuietScope scope_;
    FileNotices notices_;
};

}  // namespace kelvora
