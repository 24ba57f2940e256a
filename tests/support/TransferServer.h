#pragma once

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/backend/Desktop.h"
#include "engine/base/Strings.h"

namespace Ombrisel2 {

/// The output of a shell command, line by line.
class Command {
public:
    explicit Command(const std::string& line) : output(popen(line.c_str(), "r")) {}
    ~Command() { pclose(output); }

    std::string ReadLine() {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), output) ? std::string(Trim(line.data())) : "";
    }

private:
    std::FILE* output;
};

/// The real program, on a free port.
class TransferServer {
public:
    explicit TransferServer(const std::filesystem::path& folder)
        : command(fmt::format("echo $$; exec '{}' --port 0 --dir '{}'",
                              (Desktop::ResourceFolder().parent_path() / "transfer-server").string(),
                              folder.string())),
          process(std::stoi(command.ReadLine())),
          url(ReplaceAll(command.ReadLine(), "Listening on ", "")) {}
    ~TransferServer() { kill(process, SIGTERM); }

    Command command;
    const pid_t process;
    const std::string url;
};

}  // namespace Ombrisel2
