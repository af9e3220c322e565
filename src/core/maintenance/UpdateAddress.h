#pragma once

#include <string>

namespace kelvora {

// The host of a configured base address: the text after the first "//" (from the start when
// there is none) up to the next "/" or the end ("http://www.x.com.br/k" -> "www.x.com.br"; a
// port stays: "127.0.0.1:8080").
std::string HostOf(const std::string& address);

// The download page offered after the version check: the address up to, not including, its last
// "/" (the whole address when it has none after its host).
std::string DownloadPageOf(const std::string& address);

// What the HTTP client connects to: scheme, "://", host (with its port when given). The scheme
// is "https" for an address that begins with "https://" (any letter case) and "http" otherwise.
std::string ServerOf(const std::string& address);

// The path part after the host ("" when none): "http://h/a/b" -> "/a/b".
std::string PathOf(const std::string& address);

// Whether the address asks for TLS ("https://").
bool IsSecureAddress(const std::string& address);

// The host name and port a connection opens: the host of the address without ":port", and the
// port written after it, or 443 for https and 80 otherwise. Port 0 when the written port is not
// a number from 1 to 65535.
struct HostAndPort {
    std::string host;
    int port = 0;
};
HostAndPort HostAndPortOf(const std::string& address);

}  // namespace kelvora
