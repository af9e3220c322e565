#pragma once

#include <iostream>
#include <string>

#include "common/Messages.h"

namespace kelvora::calc {

inline constexpr int kOk = 0;
inline constexpr int kBadInput = 2;

// The core's messages go to standard error; every question is answered "Não", so nothing is
// rebuilt or changed behind the user's back.
class StderrMessages : public Messages {
public:
    void ShowMsg(const std::string& text) override { std::cerr << "kelvora-calc: " << text << "\n"; }
    int AskMsg(const std::string& text, const std::string&) override
    {
        std::cerr << "kelvora-calc: " << text << " (respondido: Não)\n";
        return kAnswerNo;
    }
    void PlainMessage(const std::string& text) override { ShowMsg(text); }
};

// A text as one CSV field: the separator ";" and line ends become ",".
inline std::string CsvField(std::string text)
{
    for (char& c : text) {
        if (c == ';' || c == '\n' || c == '\r') c = ',';
    }
    return text;
}

// The reason of a refusal on standard error; returns the exit status of bad input.
inline int Fail(const std::string& why)
{
    std::cerr << "kelvora-calc: " << why << "\n";
    return kBadInput;
}

}  // namespace kelvora::calc
