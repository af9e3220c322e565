#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace kelvora {

// The answer to a GET of a text file.
struct HttpTextResult {
    bool ok = false;    // true only for a complete answer with status 200
    std::string body;   // the bytes received, as sent
    std::string error;  // what failed, in Portuguese, when !ok
};

// The largest answer taken: every table or rules file is a few kilobytes, so a larger answer is not
// one of them and is cut off before it fills the memory.
inline constexpr std::size_t kMaxDownloadBytes = 512 * 1024;

// The bounds of one request besides its time-out.
struct HttpLimits {
    std::chrono::milliseconds deadline{30000};  // the whole request, from the connection to the
                                                // last byte: a server that trickles is cut off
    std::size_t maxBytes = kMaxDownloadBytes;
    // Called on the requesting thread as bytes arrive: bytes so far, bytes announced (0 when the
    // server did not say).
    std::function<void(std::uint64_t, std::uint64_t)> progress;
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop the request
};

// The error of a request stopped through HttpLimits::cancel.
inline constexpr const char* kRequestCancelled = "a operação foi cancelada";

// GET `url` ("http://host[:port]/path" or "https://..."), no proxy, no redirect followed. The
// time-out bounds the connection and each wait for data; `limits` bound the whole request and the
// size of the answer, and let another thread cancel it. An https address is verified against the
// system's certificate store: a certificate that does not check out is an error.
HttpTextResult HttpGetText(const std::string& url, std::chrono::milliseconds timeout,
                           const HttpLimits& limits = {});

// Whether a connection to the host of `address` opens within `timeout` (the port of the address,
// or 80, or 443 for https). False for an empty address and on any error.
bool CheckConnection(const std::string& address,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

}  // namespace kelvora
