// Turns the sources in content/ and assets/ into the game's resources. The build runs one command of
// this tool for each source; see cmake/resources/.
#include <cstdio>
#include <exception>
#include <string_view>

#include "pack/Command.h"
#include "pack/art/ArtCommands.h"
#include "pack/bundle/Bundle.h"
#include "pack/content/Content.h"
#include "pack/sound/Sound.h"

using namespace Ombrisel2::Pack;

namespace {

// The number is the fewest arguments that may follow the command's name: "content" has 3, as its
// fourth is optional. main looks only at this minimum, so a command gets any further arguments as
// they are.
const Command commands[] = {
    {"bundle", "OUTPUT FILE...", 2, PackBundle},
    {"bundle-index", "ROOT BUNDLE...", 2, PackBundleIndex},
    {"content", "CONTENT PLAIN SCRAMBLED [ASSETS]", 3, PackContent},
    {"music", "TUNE OUTPUT", 2, PackMusic},
    {"check-loops", "TABLE TRACKS STAMP", 3, CheckLoops},
    {"sound", "SOURCE OUTPUT", 2, PackSound},
    {"sheet", "SHEET.svg PALETTE.svg RESOURCE ATLAS.qoi LIST", 5, PackSheet},
    {"index", "INDEX LIST...", 1, PackIndex},
};

// Returns 2, which tells a wrong call from a command that failed, for which main returns 1.
int Usage() {
    std::fputs("usage:\n", stderr);
    for (const Command& command : commands) {
        std::fprintf(stderr, "  pack %s %s\n", command.name, command.usage);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const Arguments arguments(argv + 2, argv + argc);
    for (const Command& command : commands) {
        // Too few arguments count as no match: "pack music a" has one where two are needed, so the
        // loop runs out and the usage is printed.
        if (std::string_view(argv[1]) != command.name || arguments.size() < command.leastArguments) continue;
        try {
            command.run(arguments);
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    return Usage();
}
