#pragma once

#include "pack/Command.h"

namespace Ombrisel2::Pack {

/// A temporary folder in which outside programs work on one source. It goes when the workbench does.
class Workbench {
public:
    /// Failures are reported as faults of `source`.
    explicit Workbench(std::filesystem::path source);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string PathOf(std::string_view name) const { return (folder / name).string(); }

    /// Runs a program, with no shell, and gives all that it printed. Throws unless it succeeds.
    std::string Run(Arguments command) const;

private:
    std::filesystem::path source;
    std::filesystem::path folder;
};

}  // namespace Ombrisel2::Pack
