#include <gtest/gtest.h>

#include "maintenance/UpdateAddress.h"

using namespace kelvora;

TEST(UpdateAddressTest, HostOfTakesTheTextBetweenTheSlashesAndTheNextSlash)
{
    struct Case {
        const char* address;
        const char* host;
        const char* page;
    };
    const Case cases[] = {
        {"http://www.exemplo.com.br/kelvora/atual", "www.exemplo.com.br", "http://www.exemplo.com.br/kelvora"},
        {"http://www.exemplo.com.br", "www.exemplo.com.br", "http://www.exemplo.com.br"},  // no path
        {"www.exemplo.com.br/k", "www.exemplo.com.br", "www.exemplo.com.br"},
        {"https://127.0.0.1:8080/a", "127.0.0.1:8080", "https://127.0.0.1:8080"},
        {"semBarras", "semBarras", "semBarras"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostOf(c.address), c.host) << c.address;
        EXPECT_EQ(DownloadPageOf(c.address), c.page) << c.address;
    }
}

TEST(UpdateAddressTest, PortsFollowTheSchemeUnlessWritten)
{
    struct Case {
        const char* address;
        const char* server;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"http://h.com.br/x", "http://h.com.br", "h.com.br", 80},
        {"HTTPS://h.com.br/x", "https://h.com.br", "h.com.br", 443},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080", "127.0.0.1", 8080},
        {"http://[::1]:81/x", "http://[::1]:81", "::1", 81},
        {"http://h:99999/x", "http://h:99999", "h", 0},
        {"http://h:abc/x", "http://h:abc", "h", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerOf(c.address), c.server) << c.address;
        EXPECT_EQ(HostAndPortOf(c.address).host, c.host) << c.address;
        EXPECT_EQ(HostAndPortOf(c.address).port, c.port) << c.address;
    }
    EXPECT_EQ(PathOf("http://h.com.br/a/b"), "/a/b");
    EXPECT_EQ(PathOf("http://h.com.br"), "");
}
