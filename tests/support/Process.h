#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

namespace Ombrisel2 {

/// A program started by a shell line. It is killed, if it still runs, when this goes.
class Process {
public:
    explicit Process(const std::string& line);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t Id() const { return id; }

    /// From its standard output. Both wait for it.
    std::string ReadLine();
    std::string ReadAll();

    /// Each gives the exit status, or -1 if a signal ended the program.
    int Wait();
    int Terminate();

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
};

}  // namespace Ombrisel2
