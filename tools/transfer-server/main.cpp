// The transfer service: it keeps an uploaded save under a code, and gives it to whoever has that code.

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/Program.h"
#include "transfer-server/Endpoints.h"

namespace {

/// Gives the port, or -1. Port 0 stands for any free one.
int Bind(httplib::Server& server, const std::string& host, int port) {
    // The library's own options would let a second server share a port that is taken.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0) return server.bind_to_any_port(host);
    return server.bind_to_port(host, port) ? port : -1;
}

}  // namespace

static int Run(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 8642;
    std::string folder = "transfers";
    CLI::App options("Keeps Ombrisel2 saves under transfer codes.");
    options.option_defaults()->always_capture_default();
    options.add_option("--host", host, "The address to listen on");
    options.add_option("--port", port, "The port; 0 picks a free one")->check(CLI::Range(0, 65535));
    options.add_option("--dir", folder, "Where the saves are kept");
    CLI11_PARSE(options, argc, argv);

    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
        fmt::print(stderr, "Cannot use the folder {}: {}\n", folder, error.message());
        return 1;
    }
    Ombrisel2::SaveStore store(folder);
    httplib::Server server;
    Ombrisel2::ServeTransfers(server, store);
    const int boundPort = Bind(server, host, port);
    if (boundPort < 0) {
        fmt::print(stderr, "Cannot listen on {}:{}\n", host, port);
        return 1;
    }
    fmt::print("Listening on http://{}:{}\n", host, boundPort);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}

int main(int argc, char** argv) {
    return Ombrisel2::RunTool(argc, argv, Run);
}
