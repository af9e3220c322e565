#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace kelvora {

// The configuration the update client works from (section "Global" of the configuration file).
struct UpdateSettings {
    std::filesystem::path configurationFile;  // named in the messages that ask for an address
    std::string url0;        // base address of the usage report; empty = none sent
    std::string url1;        // base address of the version file; empty = no version check
    std::string url2;        // base address of the table files; empty = no table update
    std::string installKey;  // "Chave", sent with the usage report
    std::string controle;    // "Controle": the version text of the installed program
    // Bounds the connection and each wait for data of every request.
    std::chrono::milliseconds timeout{10000};
    // Bounds each whole request, however the server trickles its answer.
    std::chrono::milliseconds deadline{30000};
};

// Reads the keys from the configuration file (blanks around the addresses removed).
UpdateSettings ReadUpdateSettings(const std::filesystem::path& configurationFile);

// What a button says when its address is missing: which key to write in which file.
// `key` is "URL1" or "URL2".
std::string NoAddressMessage(const std::string& key, const std::filesystem::path& configurationFile);

}  // namespace kelvora
