// The transfer service: it keeps an uploaded save under a code, and gives it to whoever has that code.

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/base/Program.h"
#include "transfer-server/Endpoints.h"
#include "transfer-server/TransferHttpServer.h"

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
    // A few arenas serve all the workers, where each would have one that reserves 64 MiB of address space;
    // and a save's buffer is mapped on its own, so that it is given back once freed rather than kept for a
    // worker that may not take another upload for long.
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    Ombrisel2::SaveStore store(folder);
    Ombrisel2::TransferHttpServer server(Ombrisel2::largestRequest);
    Ombrisel2::ServeTransfers(server, store);
    const int boundPort = server.Bind(host, port);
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
