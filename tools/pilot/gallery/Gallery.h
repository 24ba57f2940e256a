#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pilot/Pilot.h"

namespace Ombrisel2 {

/// Takes a picture of every screen and pop-up, filled with real data. Each file of this folder adds a wing:
/// `const Gallery::Wing shop("shop", [](Gallery& gallery) {...});`, which begins from a cold start.
class Gallery {
public:
    using Visit = void (*)(Gallery&);

    struct Wing {
        Wing(const char* name, Visit visit);
    };

    /// Visits every wing whose name contains `only`, and gives the number of pictures.
    static int Tour(Pilot& pilot, const std::filesystem::path& folder, const std::string& only = {});

    /// Lets the screen settle for so many frames, and saves it as "<wing>-<name>.png".
    void Shot(const std::string& name, int settleFrames = 45);

    Pilot& pilot;

private:
    Gallery(Pilot& pilot, std::filesystem::path folder) : pilot(pilot), folder(std::move(folder)) {}

    std::filesystem::path folder;
    std::string wing;
    int shots = 0;
};

}  // namespace Ombrisel2
