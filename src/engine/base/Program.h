#pragma once

#include <cstdio>
#include <exception>

namespace Ombrisel2 {

/// Runs the body of a command-line tool. An exception that escapes it ends the tool with its message and
/// status 1, rather than an abort.
template <class Body>
int RunTool(int argc, char** argv, Body body) {
    try {
        return body(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

}  // namespace Ombrisel2
