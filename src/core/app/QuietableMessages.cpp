#include "app/QuietableMessages.h"

namespace kelvora {

void QuietableMessages::ShowMsg(const std::string& text)
{
    if (quietDepth_ > 0) {
        ++heldBack_;
        return;
    }
    target_.ShowMsg(text);
}

int QuietableMessages::AskMsg(const std::string& text, const std::string& buttons)
{
    if (quietDepth_ > 0) {
        ++heldBack_;
        return kAnswerNo;
    }
    return target_.AskMsg(text, buttons);
}

void QuietableMessages::PlainMessage(const std::string& text)
{
    if (quietDepth_ > 0) {
        ++heldBack_;
        return;
    }
    target_.PlainMessage(text);
}

}  // namespace kelvora
