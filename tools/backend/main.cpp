// tarnowvale-backend: serves the backend over HTTP, on loopback only.
#include <mutex>

#include <CLI/CLI.hpp>
#include <httplib.h>

#include "platform/backend/Backend.h"
#include "platform/storage/DataFolder.h"

namespace {

using namespace platform;

// Binding to the loopback address keeps the port out of reach of other machines.
constexpr const char* Loopback = "127.0.0.1";
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr size_t MaxRequestBytes = 4 << 20;

HttpRequest Translate(const httplib::Request& received) {
    HttpRequest request = HttpRequest::Get(received.target);
    if (received.method == "POST") request.method = HttpMethod::Post;
    request.body = received.body;
    // The received headers may repeat a name, and the assignment then keeps only the last text.
    for (const auto& [name, text] : received.headers) request.headers[name] = text;
    return request;
}

void Serve(int port) {
    backend::Backend backend(DataFolder::Path());
    // The HTTP library calls handlers from several threads at once, so this lock lets one request
    // at a time into the backend.
    std::mutex oneAtATime;
    const auto answer = [&](const httplib::Request& received, httplib::Response& reply) {
        const std::scoped_lock lock(oneAtATime);
        const HttpResponse response = backend.Handle(Translate(received));
        reply.status = response.status;
        if (!response.body.empty()) reply.set_content(response.body, "application/json");
    };

    httplib::Server server;
    server.set_payload_max_length(MaxRequestBytes);
    server.Get(".*", answer).Post(".*", answer);
    if (port == 0) {
        port = server.bind_to_any_port(Loopback);
    } else if (!server.bind_to_port(Loopback, port)) {
        // Gives both ways of binding the same sign of failure, since bind_to_any_port returns a
        // negative port and bind_to_port returns false.
        port = -1;
    }
    if (port < 0) throw std::runtime_error("The port can't be opened.");

    fmt::print("http://{}:{}\n", Loopback, port);
    // Output to a pipe is held back until it is flushed, and the next call blocks while the server
    // runs, so a waiting program wouldn't learn the address.
    std::fflush(stdout);
    server.listen_after_bind();
}

} // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string data;
    CLI::App app("Serves Tarnowvale's backend on this machine, and prints its address.");
    app.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--data", data, "The folder of the database and the settings")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        // Has to come before Serve, which asks DataFolder for the path.
        DataFolder::Use(data);
        Serve(port);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
