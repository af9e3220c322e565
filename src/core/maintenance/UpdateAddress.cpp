#include "maintenance/UpdateAddress.h"

#include <cctype>

namespace kelvora {

namespace {

// Where the host begins: after the first "//", or at the start.
std::size_t HostStart(const std::string& address)
{
    const std::size_t slashes = address.find("//");
    return slashes == std::string::npos ? 0 : slashes + 2;
}

std::size_t HostEnd(const std::string& address)
{
    const std::size_t end = address.find('/', HostStart(address));
    return end == std::string::npos ? address.size() : end;
}

}  // namespace

std::string HostOf(const std::string& address)
{
    const std::size_t start = HostStart(address);
    return address.substr(start, HostEnd(address) - start);
}

std::string DownloadPageOf(const std::string& address)
{
    const std::size_t last = address.rfind('/');
    // An address without a path has no "/" after its host: the page is the site itself, not
    // "http:/".
    if (last == std::string::npos || last < HostStart(address)) return address;
    return address.substr(0, last);
}

bool IsSecureAddress(const std::string& address)
{
    static const std::string kHttps = "https://";
    if (address.size() < kHttps.size()) return false;
    for (std::size_t i = 0; i < kHttps.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != kHttps[i]) return false;
    return true;
}

std::string ServerOf(const std::string& address)
{
    return (IsSecureAddress(address) ? "https://" : "http://") + HostOf(address);
}

std::string PathOf(const std::string& address)
{
    return address.substr(HostEnd(address));
}

HostAndPort HostAndPortOf(const std::string& address)
{
    HostAndPort result;
    const std::string host = HostOf(address);
    result.port = IsSecureAddress(address) ? 443 : 80;
    // "[::1]:8080": the colon of the port follows the closing bracket.
    const std::size_t bracket = host.rfind(']');
    const std::size_t colon = host.rfind(':');
    if (colon == std::string::npos || (bracket != std::string::npos && colon < bracket)) {
        result.host = host;
    } else {
        result.host = host.substr(0, colon);
        const std::string digits = host.substr(colon + 1);
        long port = 0;
        bool ok = !digits.empty() && digits.size() <= 5;
        for (char c : digits) {
            if (c < '0' || c > '9') ok = false;
            else port = port * 10 + (c - '0');
        }
        result.port = ok && port >= 1 && port <= 65535 ? static_cast<int>(port) : 0;
    }
    if (result.host.size() >= 2 && result.host.front() == '[' && result.host.back() == ']')
        result.host = result.host.substr(1, result.host.size() - 2);
    return result;
}

}  // namespace kelvora
