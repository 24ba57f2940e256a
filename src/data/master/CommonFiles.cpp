/*
 * Finds table files in two places: as an address on the server and as a packaged resource. Only
 * the address is checked against the list of served names, which is built once, on the first
 * request.
 */
#include "data/master/CommonFiles.h"

#include <set>

#include "data/global/GlobalData.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2::CommonFiles {
namespace {

// Each board has a quest map file and a sugoroku file; a board that is not listed here gets no
// address for either.
constexpr std::array servedBoards{1,   2,   11,  12,  101, 102, 103, 111, 112, 113, 201, 202, 203, 211,
                                  212, 213, 301, 302, 303, 311, 312, 313, 314, 401, 402, 403, 411, 412,
                                  413, 414, 501, 502, 503, 511, 512, 513, 601, 602, 603, 604, 612, 613,
                                  614, 701, 702, 703, 711, 712, 713, 801, 802, 803, 813};

std::set<std::string> InitFiles() {
    std::set<std::string> names{TextMaster::filename};
    MasterTables().ForEachTable([&](const char* name, const auto&) { names.insert(name); });
    for (const int board : servedBoards)
        names.insert({QuestMapMasterList::FileName(board), SugorokuMasterList::FileName(board)});
    return names;
}

}  // namespace

std::string GetFileURL(const std::string& name) {
    static const std::set<std::string> netFiles = InitFiles();
    // Nothing is put between the two parts, so `masterUrl` has to bring its own closing slash.
    if (netFiles.contains(name)) return Settings().masterUrl + "work/" + name;
    Log::Error("ファイルが見つかりませんでした　{}", name);
    return {};
}

std::optional<std::string> GetFile(const std::string& name) {
    std::optional<std::string> text = Resources::Load("WebData/" + name);
    if (!text) Log::Error("Not found {}", name);
    return text;
}

}  // namespace Ombrisel2::CommonFiles
