#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "maintenance/HttpText.h"
#include "support/TempFolder.h"

using namespace kelvora;

// A real TLS server on 127.0.0.1 whose certificate no authority of the system signed: the
// answer is refused because of the certificate, never taken as the table.
TEST(HttpsTest, ACertificateTheSystemDoesNotTrustIsRefused)
{
    test::TempFolder folder;
    const auto cert = folder.Path() / "cert.pem";
    const auto key = folder.Path() / "key.pem";
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '"
                                + key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/tab-inss.dat", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("# Kelvora - Tabela INSS\n", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread loop([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const HttpTextResult result = HttpGetText("https://127.0.0.1:" + std::to_string(port) + "/tab-inss.dat",
                                              std::chrono::milliseconds(3000));
    server.stop();
    loop.join();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
    EXPECT_NE(result.error.find("certificado"), std::string::npos) << result.error;
}
