#pragma once

#include <string>
#include <vector>

#include "common/Messages.h"

namespace kelvora {

// Collects what a loader shows instead of showing it, so that its messages become problems of a
// check; every question is answered No.
class CollectedMessages final : public Messages {
public:
    std::vector<std::string> texts;
    void ShowMsg(const std::string& text) override { texts.push_back(text); }
    int AskMsg(const std::string& text, const std::string&) override
    {
        texts.push_back(text);
        return kAnswerNo;
    }
    void PlainMessage(const std::string& text) override { texts.push_back(text); }
};

}  // namespace kelvora
