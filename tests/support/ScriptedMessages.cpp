#include "support/ScriptedMessages.h"

namespace kelvora::test {

void ScriptedMessages::Record(Entry entry)
{
    entries_.push_back(std::move(entry));
    if (onRecord) onRecord(entries_.back());
}

void ScriptedMessages::ShowMsg(const std::string& text)
{
    Record({"show", text, ""});
}

int ScriptedMessages::AskMsg(const std::string& text, const std::string& buttons)
{
    Record({"ask", text, buttons});
    if (answers_.empty()) {
        ++unanswered_;
        return kAnswerCancel;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedMessages::PlainMessage(const std::string& text)
{
    Record({"plain", text, ""});
}

std::vector<std::string> ScriptedMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const Entry& entry : entries_) texts.push_back(entry.text);
    return texts;
}

void ScriptedMessages::Clear()
{
    entries_.clear();
    answers_.clear();
    unanswered_ = 0;
}

}  // namespace kelvora::test
