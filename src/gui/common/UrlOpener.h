#pragma once

#include <string>

namespace kelvora {
class Messages;
}

namespace kelvora::gui {

// Opens a web address in the user's default browser. The windows ask through this so tests can
// record the address instead of starting a browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

// True for the addresses the program opens: "http://" and "https://" ones with a host. The
// addresses come from the configuration file, which anyone can edit: a "file:" address or a
// command must not be handed to the desktop.
bool IsWebAddress(const std::string& url);

// The desktop's browser. An address that is not a web address is refused with a message.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(Messages& messages) : messages_(messages) {}
    void OpenUrl(const std::string& url) override;

private:
    Messages& messages_;
};

}  // namespace kelvora::gui
