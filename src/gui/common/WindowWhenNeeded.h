#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace kelvora::gui {

// A window made the first time it is asked for, then kept: the program's start does not pay for
// windows the user may never open. What the window needs of others it asks for as it is made.
template <class Window>
class WindowWhenNeeded {
public:
    explicit WindowWhenNeeded(std::function<std::unique_ptr<Window>()> make) : make_(std::move(make)) {}

    Window& operator*() { return Get(); }
    Window* operator->() { return &Get(); }
    Window& Get()
    {
        if (!window_) window_ = make_();
        return *window_;
    }
    bool Made() const { return window_ != nullptr; }

private:
    std::function<std::unique_ptr<Window>()> make_;
    std::unique_ptr<Window> window_;
};

}  // namespace kelvora::gui
