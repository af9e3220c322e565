#include "maintenance/HttpText.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>

#include "maintenance/UpdateAddress.h"

// The core links Debian's cpp-httplib through its pkg-config flags, which turn TLS on; without it
// an https address would silently fail.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#error "cpp-httplib must be built with CPPHTTPLIB_OPENSSL_SUPPORT (see src/core/CMakeLists.txt)"
#endif

namespace kelvora {

namespace {

// Debian's bundle of the trusted authorities and its folder of hashed links.
constexpr const char* kSystemCertificates = "/etc/ssl/certs/ca-certificates.crt";
constexpr const char* kSystemCertificateFolder = "/etc/ssl/certs";

std::string ErrorText(httplib::Error error)
{
    switch (error) {
    case httplib::Error::Connection: return "não foi possível conectar ao servidor";
    case httplib::Error::Read: return "a resposta do servidor não chegou a tempo ou foi interrompida";
    case httplib::Error::Write: return "o pedido não pôde ser enviado ao servidor";
    case httplib::Error::ConnectionTimeout: return "o servidor não respondeu a tempo";
    case httplib::Error::SSLConnection: return "a conexão segura (https) não pôde ser estabelecida";
    case httplib::Error::SSLServerVerification:
        return "o certificado do servidor não é válido (conexão segura recusada)";
    default: return "falha de comunicação com o servidor (" + httplib::to_string(error) + ")";
    }
}

}  // namespace

HttpTextResult HttpGetText(const std::string& url, std::chrono::milliseconds timeout)
{
    HttpTextResult result;
    const HostAndPort server = HostAndPortOf(url);
    if (server.host.empty() || server.port == 0) {
        result.error = "endereço inválido: " + url;
        return result;
    }
    httplib::Client client(ServerOf(url));
    if (!client.is_valid()) {
        result.error = "endereço inválido: " + url;
        return result;
    }
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(false);
    if (IsSecureAddress(url)) {
        client.enable_server_certificate_verification(true);
        std::error_code ignored;
        if (std::filesystem::exists(kSystemCertificates, ignored))
            client.set_ca_cert_path(kSystemCertificates, kSystemCertificateFolder);
    }
    std::string path = PathOf(url);
    if (path.empty()) path = "/";
    const httplib::Result response = client.Get(path.c_str());
    if (!response) {
        result.error = ErrorText(response.error());
        return result;
    }
    if (response->status != 200) {
        result.error = "o servidor respondeu com o código " + std::to_string(response->status);
        return result;
    }
    result.ok = true;
    result.body = response->body;
    return result;
}

bool CheckConnection(const std::string& address, std::chrono::milliseconds timeout)
{
    if (address.empty()) return false;
    const HostAndPort server = HostAndPortOf(address);
    if (server.host.empty() || server.port == 0) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    for (addrinfo* each = found; each && !connected; each = each->ai_next) {
        const int fd = socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                              each->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, each->ai_addr, each->ai_addrlen) == 0) {
            connected = true;
        } else if (errno == EINPROGRESS) {
            pollfd waiting{fd, POLLOUT, 0};
            if (poll(&waiting, 1, static_cast<int>(timeout.count())) == 1) {
                int error = 0;
                socklen_t size = sizeof error;
                connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
            }
        }
        close(fd);
    }
    freeaddrinfo(found);
    return connected;
}

}  // namespace kelvora
