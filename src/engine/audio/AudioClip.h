#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/ByteSource.h"

namespace Ombrisel2 {

/// An Ogg Vorbis sound. It holds no samples, only the way to its bytes, so copies are cheap.
struct AudioClip {
    /// Gives a source of its own at each call, on any thread, or null.
    using Opener = std::function<std::unique_ptr<ByteSource>()>;

    Opener open;
    /// In seconds.
    double length = 0;
    /// What a message calls it: its file, or its place in a bundle.
    std::string name;

    /// Reads the first and the last page and checks every page, and decodes nothing. Nothing when it is no
    /// whole Ogg Vorbis stream: when a page is lost or a byte changed, or the file ends inside a page.
    static std::optional<AudioClip> From(Opener open, std::string name = "");
    static std::optional<AudioClip> FromFile(const std::filesystem::path& file);
};

}  // namespace Ombrisel2
