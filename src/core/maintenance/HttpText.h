#pragma once

#include <chrono>
#include <string>

namespace kelvora {

// The answer to a GET of a text file.
struct HttpTextResult {
    bool ok = false;    // true only for a complete answer with status 200
    std::string body;   // the bytes received, as sent
    std::string error;  // what failed, in Portuguese, when !ok
};

// GET `url` ("http://host[:port]/path" or "https://..."), no proxy, no redirect followed. The
// time-out bounds the connection and each wait for data. An https address is verified against
// the system's certificate store: a certificate that does not check out is an error.
HttpTextResult HttpGetText(const std::string& url, std::chrono::milliseconds timeout);

// Whether a connection to the host of `address` opens within `timeout` (the port of the address,
// or 80, or 443 for https). False for an empty address and on any error.
bool CheckConnection(const std::string& address,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

}  // namespace kelvora
