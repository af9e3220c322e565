#include "maintenance/HttpText.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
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

namespace {

// Stops a request from another thread when its deadline passes or it is cancelled: shutting the
// socket down ends any wait of the request at once.
class RequestWatch {
public:
    RequestWatch(httplib::Client& client, std::chrono::milliseconds deadline, const std::atomic<bool>* cancel)
        : thread_([this, &client, deadline, cancel] {
              const auto until = std::chrono::steady_clock::now() + deadline;
              std::unique_lock<std::mutex> lock(mutex_);
              while (!done_) {
                  if (cancel && cancel->load()) {
                      cancelled_ = true;
                  } else if (std::chrono::steady_clock::now() >= until) {
                      late_ = true;
                  } else {
                      // Woken early when the request ends; a cancel is seen within 50 ms.
                      finished_.wait_for(lock, std::chrono::milliseconds(50));
                      continue;
                  }
                  client.stop();
                  return;
              }
          })
    {
    }
    ~RequestWatch() { Finish(); }

    void Finish()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        finished_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    bool Late() const { return late_; }
    bool Cancelled() const { return cancelled_; }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    bool late_ = false;
    bool cancelled_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

std::string SecondsText(std::chrono::milliseconds span)
{
    return std::to_string((span.count() + 999) / 1000) + " s";
}

}  // namespace

HttpTextResult HttpGetText(const std::string& url, std::chrono::milliseconds timeout, const HttpLimits& limits)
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
    bool tooLarge = false;
    std::uint64_t announced = 0;
    std::string body;
    const auto cancelled = [&limits] { return limits.cancel && limits.cancel->load(); };
    RequestWatch watch(client, limits.deadline, limits.cancel);
    const httplib::Result response = client.Get(
        path.c_str(), httplib::Headers{},
        [&](const httplib::Response& head) {
            if (head.has_header("Content-Length")) {
                announced = std::strtoull(head.get_header_value("Content-Length").c_str(), nullptr, 10);
                if (announced > limits.maxBytes) tooLarge = true;
            }
            return !tooLarge && !cancelled();
        },
        [&](const char* data, std::size_t length) {
            if (body.size() + length > limits.maxBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            if (limits.progress) limits.progress(body.size(), announced);
            return !cancelled();
        });
    watch.Finish();
    if (watch.Cancelled() || (!response && cancelled())) {
        result.error = kRequestCancelled;
        return result;
    }
    if (tooLarge) {
        result.error = "a resposta do servidor passa de " + std::to_string(limits.maxBytes / 1024)
                       + " KB, o que nenhuma tabela tem";
        return result;
    }
    if (watch.Late()) {
        result.error = "a resposta do servidor não chegou por inteiro em " + SecondsText(limits.deadline);
        return result;
    }
    if (!response) {
        result.error = ErrorText(response.error());
        return result;
    }
    if (response->status != 200) {
        result.error = "o servidor respondeu com o código " + std::to_string(response->status);
        return result;
    }
    result.ok = true;
    result.body = std::move(body);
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
