#include "app/UserBaseFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kelvora {

namespace {

// An absolute path from a variable's value; relative paths are invalid under the rules.
std::optional<std::filesystem::path> AbsoluteValue(const std::optional<std::string>& value)
{
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path.lexically_normal();
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::filesystem::path> DocumentsDirInUserDirs(const std::string& text,
                                                            const std::filesystem::path& home)
{
    std::istringstream lines(text);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        std::filesystem::path path;
        if (value == "$HOME" || value == "$HOME/") return std::nullopt;
        if (value.starts_with("$HOME/")) path = home / value.substr(6);
        else if (!value.empty() && value.front() == '/') path = value;
        else return std::nullopt;
        return path.lexically_normal();
    }
    return std::nullopt;
}

UserBaseFolders UserBaseFolders::From(const std::function<std::optional<std::string>(const std::string&)>& variable)
{
    UserBaseFolders folders;
    folders.home = AbsoluteValue(variable("HOME")).value_or(std::filesystem::path("/"));
    folders.dataHome = AbsoluteValue(variable("XDG_DATA_HOME")).value_or(folders.home / ".local" / "share");
    folders.configHome = AbsoluteValue(variable("XDG_CONFIG_HOME")).value_or(folders.home / ".config");
    std::optional<std::filesystem::path> documents = AbsoluteValue(variable("XDG_DOCUMENTS_DIR"));
    if (!documents)
        documents = DocumentsDirInUserDirs(ReadText(folders.configHome / "user-dirs.dirs"), folders.home);
    folders.documents = documents && IsFolder(*documents) ? *documents : folders.home;
    return folders;
}

UserBaseFolders UserBaseFolders::FromProcess()
{
    return From([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace kelvora
