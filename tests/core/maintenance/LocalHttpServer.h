#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace kelvora::test {

// A real HTTP server on 127.0.0.1, on a free port, serving fixed texts by path; a path can be
// made to answer only after a delay. Stopped when the object ends.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
            const auto trickled = trickles_.find(request.path);
            if (trickled != trickles_.end()) {
                // One byte at a time, never the whole in any one wait of the client.
                const std::string body = trickled->second.first;
                const auto interval = trickled->second.second;
                response.set_chunked_content_provider(
                    "text/plain", [body, interval](std::size_t offset, httplib::DataSink& sink) {
                        if (offset >= body.size()) {
                            sink.done();
                            return true;
                        }
                        std::this_thread::sleep_for(interval);
                        return sink.write(body.data() + offset, 1);
                    });
                return;
            }
            const auto found = files_.find(request.path);
            if (found == files_.end()) {
                response.status = 404;
                response.set_content("nao encontrado", "text/plain");
                return;
            }
            response.set_content(found->second, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound means listening: requests wait in the queue until the loop accepts them.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only stops a running loop: wait for it, or the end could wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer()
    {
        server_.stop();
        thread_.join();
    }

    // Set before the first request.
    void Serve(const std::string& path, const std::string& body) { files_[path] = body; }
    void Delay(std::chrono::milliseconds delay) { delay_ = delay; }
    // Serves `body` one byte every `interval`.
    void Trickle(const std::string& path, const std::string& body, std::chrono::milliseconds interval)
    {
        trickles_[path] = {body, interval};
    }

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Address(const std::string& path = "") const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::pair<std::string, std::chrono::milliseconds>> trickles_;
    std::chrono::milliseconds delay_{0};
    int port_ = 0;
    std::thread thread_;
};

// An address on which nothing listens: a port taken from the system and given back unused.
inline std::string RefusingAddress()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace kelvora::test
