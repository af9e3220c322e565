#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/ConfigurationFile.h"

namespace kelvora {

// The three update addresses of the configuration, as the user types them in the tools window.
struct UpdateAddresses {
    std::string versionSite;  // "URL1": where the version file is; also the host of the connection test
    std::string tablesSite;   // "URL2": where the tax and rules files are
    std::string reportSite;   // "URL0": where the usage report goes; empty = none sent
};

UpdateAddresses ReadUpdateAddresses(const ConfigurationFile& configuration);

// Why a typed address cannot be used, for the user; nothing when it can (empty included: none).
// An address is "http://" or "https://" followed by a host, with no blanks.
std::optional<std::string> UpdateAddressProblem(const std::string& typed);

// Writes the three addresses (blanks around each removed); the first address refused, or the
// failed write, is reported and nothing further is written.
FileWriteResult SaveUpdateAddresses(ConfigurationFile& configuration, const UpdateAddresses& addresses);

}  // namespace kelvora
