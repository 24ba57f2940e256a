#pragma once

#include <array>
#include <map>
#include <string>

#include "pack/content/References.h"
#include "pack/content/SourceLine.h"

namespace Ombrisel2::Pack {

/// One text in Japanese, English, Simplified and Traditional Chinese, with `\n` for a line break.
using Translations = std::array<std::string, 4>;

/// The text table, gathered from the text files and the story.
class Texts {
public:
    explicit Texts(References& references) : references(references) {}

    void Read(const std::filesystem::path& file);
    /// Fails on a used id, a missing language, or placeholders that differ between the languages.
    void Add(const Place& place, int id, const Translations& translations);

    std::string ToCsv() const;

private:
    struct Text {
        Place place;
        Translations translations;
    };

    References& references;
    std::map<int, Text> texts;
};

}  // namespace Ombrisel2::Pack
