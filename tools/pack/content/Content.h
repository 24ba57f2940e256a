#pragma once

#include <map>
#include <string>

#include "pack/Command.h"
#include "pack/content/References.h"
#include "pack/content/Table.h"
#include "pack/content/Texts.h"

namespace Ombrisel2::Pack {

/// The game's CSV files by name, such as "figuremaster".
using CsvFiles = std::map<std::string, std::string>;

/// What has been read of the content folder so far. Each part of the compiler adds to it.
struct Content {
    /// Starts with every master table empty.
    Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    References references;
    Texts texts{references};
    std::map<std::string, Table> tables;
    /// The files besides the master tables and the texts.
    CsvFiles files;
};

/// Compiles a content folder. Sprites, templates and sounds are checked only when `assets` is given.
CsvFiles CompileContent(const std::filesystem::path& folder, const std::filesystem::path& assets = {});

/// `pack content CONTENT PLAIN SCRAMBLED [ASSETS]`: writes every file to both folders.
void PackContent(const Arguments& arguments);

}  // namespace Ombrisel2::Pack
