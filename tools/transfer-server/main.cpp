// The transfer service: it keeps an uploaded save under a code, and gives it to whoever has that code.

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include "engine/base/Program.h"
#include "transfer-server/SaveStore.h"
#include "transfer-server/TransferHttpServer.h"

namespace {

/// Raises the limit of open files as far as the system allows, and says so when that is not enough for
/// every connection that the server takes.
void RaiseFileLimit() {
    using Ombrisel2::TransferHttpServer;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur < TransferHttpServer::descriptorsNeeded)
        fmt::print(stderr,
                   "Only {} files may be open, where {} connections need {}: clients past what that allows "
                   "will be refused\n",
                   files.rlim_cur, TransferHttpServer::connectionLimit,
                   TransferHttpServer::descriptorsNeeded);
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
    RaiseFileLimit();
    // A couple of arenas serve the library's threads, where each would have one that reserves 64 MiB of
    // address space.
    mallopt(M_ARENA_MAX, 2);
    // The library's threads start with these blocked, so that only the wait below takes them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    Ombrisel2::SaveStore store(folder);
    store.ClearDrafts();
    Ombrisel2::TransferHttpServer server(store);
    const int boundPort = server.Start(host, port);
    if (boundPort < 0) {
        fmt::print(stderr, "Cannot listen on {}:{}\n", host, port);
        return 1;
    }
    // An address of IPv6 is written in brackets before its port.
    const bool six = host.find(':') != host.npos;
    fmt::print("Listening on http://{}{}{}:{}\n", six ? "[" : "", host, six ? "]" : "", boundPort);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
    return 0;
}

int main(int argc, char** argv) {
    return Ombrisel2::RunTool(argc, argv, Run);
}
