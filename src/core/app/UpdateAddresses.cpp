#include "app/UpdateAddresses.h"

#include "common/Formats.h"

namespace kelvora {

UpdateAddresses ReadUpdateAddresses(const ConfigurationFile& configuration)
{
    return {Trim(configuration.URL1()), Trim(configuration.URL2()), Trim(configuration.URL0())};
}

std::optional<std::string> UpdateAddressProblem(const std::string& typed)
{
    const std::string address = Trim(typed);
    if (address.empty()) return std::nullopt;
    std::string host;
    for (const char* scheme : {"http://", "https://"})
        if (address.starts_with(scheme)) host = address.substr(std::string(scheme).size());
    if (host.empty() || host.front() == '/')
        return "O endereço \"" + address + "\" deve começar por http:// ou https:// seguido do nome do servidor "
               "(por exemplo: https://www.exemplo.com.br/kelvora).";
    if (address.find_first_of(" \t\r\n") != std::string::npos)
        return "O endereço \"" + address + "\" não pode ter espaços.";
    return std::nullopt;
}

FileWriteResult SaveUpdateAddresses(ConfigurationFile& configuration, const UpdateAddresses& addresses)
{
    const std::pair<std::string_view, std::string> keys[] = {{ConfigurationFile::kURL1, addresses.versionSite},
                                                              {ConfigurationFile::kURL2, addresses.tablesSite},
                                                              {ConfigurationFile::kURL0, addresses.reportSite}};
    for (const auto& [key, value] : keys)
        if (const auto problem = UpdateAddressProblem(value)) return {false, *problem};
    for (const auto& [key, value] : keys) {
        // The server's files are asked as base + "/versao.dat": a final slash would double it.
        std::string address = Trim(value);
        while (address.size() > 1 && address.back() == '/') address.pop_back();
        FileWriteResult written = configuration.WriteString(ConfigurationFile::kSection, key, address);
        if (!written) return written;
    }
    return {true, {}};
}

}  // namespace kelvora
