#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/Messages.h"

namespace kelvora::test {

// The message interface of the core answered from a script: every text shown or asked is
// recorded in order, each question takes the next queued answer. A question with no answer left
// fails the test that asked it (it returns Cancel and is recorded in `unanswered`).
class ScriptedMessages final : public Messages {
public:
    struct Entry {
        std::string kind;  // "show", "ask" or "plain"
        std::string text;
        std::string buttons;  // for "ask"
    };

    void QueueAnswer(int answer) { answers_.push_back(answer); }

    void ShowMsg(const std::string& text) override;
    int AskMsg(const std::string& text, const std::string& buttons) override;
    void PlainMessage(const std::string& text) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> Texts() const;  // every recorded text, in order
    std::size_t PendingAnswers() const { return answers_.size(); }
    int Unanswered() const { return unanswered_; }
    void Clear();

    // Called as each text is recorded: lets a test see what was on screen at that moment.
    std::function<void(const Entry&)> onRecord;

private:
    void Record(Entry entry);

    std::vector<Entry> entries_;
    std::deque<int> answers_;
    int unanswered_ = 0;
};

}  // namespace kelvora::test
