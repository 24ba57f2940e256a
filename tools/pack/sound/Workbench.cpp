/*
 * Runs outside programs in a temporary folder, collects what they print and turns their failures
 * into SourceErrors.
 */
#include "pack/sound/Workbench.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Ombrisel2::Pack {

Workbench::Workbench(std::filesystem::path source) : source(std::move(source)) {
    std::string name = (std::filesystem::temp_directory_path() / "ombrisel2-pack-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards. The parameter
    // has been moved from, hence `this->source`.
    if (!mkdtemp(name.data())) throw SourceError(this->source, 1, "no temporary folder can be made");
    folder = name;
}

Workbench::~Workbench() {
    std::error_code ignored;
    // The overload with an error code does not throw, which matters in a destructor that may run
    // while another exception is unwinding.
    std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(Arguments command) const {
    std::vector<char*> argv;
    // argv points into the strings of `command`, which is taken by value to be writable and must
    // outlive the spawn.
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::string log = PathOf("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The actions run in order, so stderr joins stdout only after stdout has been sent to the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw SourceError(source, 1, fmt::format("{}: {}", command[0], std::strerror(error)));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    // Read before the status is judged, because the error message quotes it.
    std::string printed = ReadSource(log);
    if (!succeeded) throw SourceError(source, 1, fmt::format("{} failed:\n{}", command[0], printed));
    return printed;
}

}  // namespace Ombrisel2::Pack
