#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/master/ParameterList.h"

namespace Ombrisel2 {

/// A place on a quest map.
struct MapCell {
    int x = 0;
    int y = 0;

    bool operator==(const MapCell&) const = default;
};

/// The grid of a quest board. Its file is a single row of cells, map row after map row.
struct QuestMapMaster : IParameter {
    static constexpr char tableName[] = "QuestMap";
    /// The id of a file's one row.
    static constexpr int rowId = 1;

    static constexpr int MapWidth = 30;
    static constexpr int MapHeight = 30;
    /// The stage data of a cell that is absent at a level, of the start, and what an obstacle's begins with.
    static constexpr char MapNone[] = "N";
    static constexpr char MapStart[] = "A";
    static constexpr char MapObstacle[] = "F";

    enum class MapBGType { InvisibleRoute = 13 };

    /// One cell, written as its stage data, any modifiers and its colour: "B3|2-|z10=#93c47d".
    struct MapInfo {
        /// A colour's place here is the cell's theme; the first means no cell.
        static constexpr std::array<std::string_view, 16> bgColor{
            "#ffffff", "#93c47d", "#3d85c6", "#76a5af", "#f9cb9c", "#b4a7d6", "#f1c232", "#ea9999",
            "#ffff00", "#d9d9d9", "#cfe2f3", "#d9d2e9", "#000000", "#8e7cc3", "#d9ead3", "#a2c4c9"};
        static constexpr int everyLevel = -1;

        /// The cell exists from `questLevel` upward, and not only at it.
        bool isQuestLevelOver = false;
        int questLevel = everyLevel;
        /// The `panelId` of the layout row that says what it is.
        std::string stgData;
        std::string stgColor{bgColor[0]};
        /// Hidden until it is revealed.
        bool invisible = false;
        /// The direction prompt and the overview leave it out.
        bool cursorHide = false;
        int offsetY = 0;
        int offsetZ = 0;

        static std::optional<MapInfo> Parse(std::string_view cell);

        /// `MapNone` at a level at which the cell is absent.
        std::string StageData(int level) const;
        bool IsNone() const { return stgColor == bgColor[0]; }
        /// 0 for a colour outside the palette.
        int BGType() const;
        bool IsLabel() const;
        std::string LabelText() const;
    };

    std::vector<MapInfo> mapInfo;

    bool Set(CellReader& cells);

    static constexpr bool IsInside(int x, int y) { return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight; }
    static constexpr int IndexOf(int x, int y) { return x + y * MapWidth; }
    static constexpr MapCell CellOf(int index) { return {index % MapWidth, index / MapWidth}; }

    /// Outside the map there is no cell.
    const MapInfo& GetMapData(int x, int y) const;
    std::optional<MapCell> FindStart(int questLevel) const;

    /// The map of a board whose file has been loaded.
    static const QuestMapMaster& OfBoard(int mapId);
};

using QuestMapMasterList = ParameterList<QuestMapMaster>;

}  // namespace Ombrisel2
