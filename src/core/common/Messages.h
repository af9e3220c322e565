#pragma once

#include <string>

namespace kelvora {

// Results of a question, as the message dialog returns them.
constexpr int kAnswerYes = 6;     // "Sim"
constexpr int kAnswerNo = 7;      // "Não"
constexpr int kAnswerCancel = 2;  // "Cancelar", Escape or the window closed

// How the rules talk to the user in the middle of their steps. The program answers through its
// message dialog and the platform's message box; tests answer from a script and record the texts.
// Texts are UTF-8; "\n" separates lines.
class Messages {
public:
    virtual ~Messages() = default;

    // A message with one OK button.
    virtual void ShowMsg(const std::string& text) = 0;

    // A question with the button set "SN" (Sim, Não) or "SNC" (Sim, Não, Cancelar); returns
    // kAnswerYes, kAnswerNo or kAnswerCancel.
    virtual int AskMsg(const std::string& text, const std::string& buttons) = 0;

    // The platform's plain message box, used where the rules name it.
    virtual void PlainMessage(const std::string& text) = 0;
};

}  // namespace kelvora
