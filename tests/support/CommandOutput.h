#pragma once

#include <cstdio>
#include <string>

namespace kelvora::test {

// Runs a shell command and returns what it printed on standard output.
inline std::string CommandOutput(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
    return text;
}

}  // namespace kelvora::test
