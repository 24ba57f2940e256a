/*
 * Decodes the cells of a quest board from text and answers what stands at a place and level. `Set`
 * passes each cell to `MapInfo::Parse`, and one bad cell rejects the whole board. The position in
 * `mapInfo` is the only record of a cell's place, so cells must be kept in file order.
 */
#include "data/master/QuestMapMaster.h"

#include "data/global/GlobalData.h"
#include "engine/base/Strings.h"

namespace Ombrisel2 {
namespace {

using MapInfo = QuestMapMaster::MapInfo;

constexpr std::string_view labelPrefix = "Label";

bool ApplyModifier(std::string_view modifier, MapInfo& info) {
    if (modifier.empty()) return false;
    const char kind = modifier.front();
    const std::string_view rest = modifier.substr(1);

    if (kind == 'y' || kind == 'z') {
        const std::optional<int> offset = ParseInt(rest);
        // A digit gives the level, unless the cell is hidden by "?" or "!", where it is ignored.
        // Any other modifier is accepted without effect, "?" and "!" among them, since `Parse` has
        // handled those.
        if (!offset) return false;
        (kind == 'y' ? info.offsetY : info.offsetZ) = *offset;
    } else if (kind >= '0' && kind <= '9' && !info.invisible && !info.cursorHide) {
        info.questLevel = kind - '0';
        if (rest.starts_with('-')) info.isQuestLevelOver = true;
    }
    return true;
}

}  // namespace

std::optional<MapInfo> MapInfo::Parse(std::string_view cell) {
    const std::vector<std::string_view> halves = Split(cell, '=');
    if (halves.size() < 2) return std::nullopt;
    const std::vector<std::string_view> pieces = Split(halves[0], '|');

    MapInfo info;
    info.stgData = pieces.front();
    info.stgColor = halves[1];
    // Both flags must be set before the loop, as `ApplyModifier` consults them. Only the last
    // piece is looked at.
    info.invisible = pieces.back() == "?";
    info.cursorHide = pieces.back() == "!";
    for (const std::string_view modifier : std::span(pieces).subspan(1)) {
        if (!ApplyModifier(modifier, info)) return std::nullopt;
    }
    return info;
}

std::string MapInfo::StageData(int level) const {
    // With a level of 2 the cell exists at 2 alone; with "2-" it exists at 2, 3 and so on.
    const bool present =
        questLevel == everyLevel || (isQuestLevelOver ? level >= questLevel : level == questLevel);
    return present ? stgData : MapNone;
}

int MapInfo::BGType() const {
    const auto found = std::ranges::find(bgColor, stgColor);
    return found == bgColor.end() ? 0 : static_cast<int>(found - bgColor.begin());
}

bool MapInfo::IsLabel() const {
    return stgData.starts_with(labelPrefix);
}

std::string MapInfo::LabelText() const {
    if (!IsLabel()) return {};
    return TextMaster::GetText(ParseInt(stgData.substr(labelPrefix.size())).value_or(0));
}

bool QuestMapMaster::Set(CellReader& cells) {
    // The file has no id column, so the id is fixed and every cell belongs to the map.
    ID = rowId;
    for (const std::string& cell : cells.Cells()) {
        std::optional<MapInfo> info = MapInfo::Parse(cell);
        if (!info) return false;
        mapInfo.push_back(std::move(*info));
    }
    return mapInfo.size() <= MapWidth * MapHeight;
}

const MapInfo& QuestMapMaster::GetMapData(int x, int y) const {
    static const MapInfo none;
    // The bounds come first because x = 30, y = 0 would give index 30, the first cell of the next
    // map row. A short file leaves its last places without a cell.
    return IsInside(x, y) && IndexOf(x, y) < std::ssize(mapInfo) ? mapInfo[IndexOf(x, y)] : none;
}

std::optional<MapCell> QuestMapMaster::FindStart(int questLevel) const {
    for (int index = 0; index < std::ssize(mapInfo); ++index) {
        // Goes through `StageData`, so a start that is absent at this level is passed over.
        if (mapInfo[index].StageData(questLevel) == MapStart) return CellOf(index);
    }
    return std::nullopt;
}

const QuestMapMaster& QuestMapMaster::OfBoard(int mapId) {
    return Masters().questMapMasterList.Get(mapId).Get(rowId);
}

}  // namespace Ombrisel2
