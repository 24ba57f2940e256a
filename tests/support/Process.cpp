/*
 * Runs a shell line as a child process whose standard output comes back through a pipe. Reading
 * blocks on that pipe, while Wait and Terminate reap the child and clear its id.
 */
#include "support/Process.h"

#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Ombrisel2 {

Process::Process(const std::string& line) {
    // With exec the program takes over the shell's process, so signals sent to the id reach the
    // program itself.
    const std::string replacingTheShell = "exec " + line;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
    id = fork();
    if (id < 0) std::abort();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // so that a test that crashes leaves nothing running
        // The duplicate does not inherit O_CLOEXEC, so standard output alone survives the exec.
        dup2(ends[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", replacingTheShell.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open here, reading would never meet the end of the file.
    close(ends[1]);
    output = fdopen(ends[0], "r");
}

Process::~Process() {
    if (id != 0) kill(id, SIGKILL);
    Wait();
    std::fclose(output);
}

std::string Process::ReadLine() {
    std::string line;
    for (int c = std::fgetc(output); c != EOF && c != '\n'; c = std::fgetc(output))
        line += static_cast<char>(c);
    return line;
}

std::string Process::ReadAll() {
    std::string text;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) text += static_cast<char>(c);
    return text;
}

int Process::Wait() {
    int status = 0;
    // The id is cleared as it is reaped, so a later call gives -1 and no signal goes to a reused
    // id.
    if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
    if (id != 0) kill(id, SIGTERM);
    return Wait();
}

}  // namespace Ombrisel2
