#include <algorithm>

#include <SDL_image.h>

#include "core/dialog/PopupManager.h"
#include "data/global/GlobalData.h"
#include "engine/scene/Engine.h"
#include "pilot/BoardStaging.h"
#include "pilot/Modes.h"
#include "questboard/board/SugorokuMap.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

/// The screen in units, and the part of it between the bars in which a whole board is shown.
constexpr Vec2 screen{360, 640};
const Rect boardView{{-172, -240}, {172, 240}};
/// Around the cells' centres: a panel's half width, and the height of what stands on it.
constexpr float cellMargin = 40, sceneryHeight = 60;
constexpr int settleFrames = 60;

/// The figures' sheet: so many to a row, so far apart.
constexpr int figureColumns = 6;
constexpr Vec2 figureSpacing{60, 78};
constexpr float figureScale = 1.4f;
/// From the top of the screen to the first row's discs.
constexpr float figureTop = 62;

/// A picture in memory, as three bytes a pixel.
class Picture {
public:
    static std::optional<Picture> Load(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return std::nullopt;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        if (!converted) return std::nullopt;
        Picture picture(converted->w, converted->h);
        for (int y = 0; y < picture.height; ++y) {
            const auto* row = static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch;
            std::copy_n(row, 3 * picture.width, picture.pixels.begin() + 3 * y * picture.width);
        }
        SDL_FreeSurface(converted);
        return picture;
    }

    Picture(int width, int height, uint8_t grey = 0)
        : width(width), height(height), pixels(static_cast<size_t>(3 * width * height), grey) {}

    Picture Cropped(int left, int top, int cropWidth, int cropHeight) const {
        left = std::clamp(left, 0, width - 1);
        top = std::clamp(top, 0, height - 1);
        Picture part(std::min(cropWidth, width - left), std::min(cropHeight, height - top));
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) std::copy_n(At(left + x, top + y), 3, part.At(x, y));
        }
        return part;
    }

    /// As large as fits in that box, each pixel the mean of those that it covers.
    Picture Fitted(int boxWidth, int boxHeight) const {
        const double factor =
            std::max(static_cast<double>(width) / boxWidth, static_cast<double>(height) / boxHeight);
        Picture small(std::max(1, static_cast<int>(width / factor)),
                      std::max(1, static_cast<int>(height / factor)));
        for (int y = 0; y < small.height; ++y) {
            const int top = static_cast<int>(y * factor),
                      bottom = std::max(top + 1, static_cast<int>((y + 1) * factor));
            for (int x = 0; x < small.width; ++x) {
                const int left = static_cast<int>(x * factor),
                          right = std::max(left + 1, static_cast<int>((x + 1) * factor));
                std::array<int, 3> sum{};
                for (int sy = top; sy < std::min(bottom, height); ++sy) {
                    for (int sx = left; sx < std::min(right, width); ++sx) {
                        for (int channel = 0; channel < 3; ++channel) sum[channel] += At(sx, sy)[channel];
                    }
                }
                const int count =
                    std::max(1, (std::min(bottom, height) - top) * (std::min(right, width) - left));
                for (int channel = 0; channel < 3; ++channel)
                    small.At(x, y)[channel] = static_cast<uint8_t>(sum[channel] / count);
            }
        }
        return small;
    }

    /// Writes a number in blocky digits on a dark box, `dot` pixels to a stroke.
    void Number(int value, int left, int top, int dot) {
        // Three by five strokes a digit, a row to three bits.
        constexpr std::array<std::array<uint8_t, 5>, 10> digits{{{7, 5, 5, 5, 7},
                                                                 {2, 6, 2, 2, 7},
                                                                 {7, 1, 7, 4, 7},
                                                                 {7, 1, 7, 1, 7},
                                                                 {5, 5, 7, 1, 1},
                                                                 {7, 4, 7, 1, 7},
                                                                 {7, 4, 7, 5, 7},
                                                                 {7, 1, 1, 1, 1},
                                                                 {7, 5, 7, 5, 7},
                                                                 {7, 5, 7, 1, 7}}};
        const std::string text = std::to_string(value);
        Fill(left, top, (4 * std::ssize(text) + 1) * dot, 7 * dot, 0);
        for (int i = 0; i < std::ssize(text); ++i) {
            const auto& rows = digits.at(text[i] - '0');
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (rows[row] & (4 >> column))
                        Fill(left + (1 + 4 * i + column) * dot, top + (1 + row) * dot, dot, dot, 255);
                }
            }
        }
    }

    void Fill(int left, int top, int fillWidth, int fillHeight, uint8_t grey) {
        for (int y = std::max(top, 0); y < std::min(top + fillHeight, height); ++y) {
            for (int x = std::max(left, 0); x < std::min(left + fillWidth, width); ++x)
                std::fill_n(At(x, y), 3, grey);
        }
    }

    void Paste(const Picture& other, int left, int top) {
        for (int y = 0; y < other.height && top + y < height; ++y) {
            for (int x = 0; x < other.width && left + x < width; ++x)
                std::copy_n(other.At(x, y), 3, At(left + x, top + y));
        }
    }

    bool Save(const std::filesystem::path& file) const { return SavePng(file, width, height, pixels.data()); }

    int width, height;

private:
    uint8_t* At(int x, int y) { return &pixels[size_t{3} * (y * width + x)]; }
    const uint8_t* At(int x, int y) const { return &pixels[size_t{3} * (y * width + x)]; }

    std::vector<uint8_t> pixels;
};

/// A picture taken, the part of it that matters in screen units from the top left (all of it when empty), and
/// the number to write on it.
struct Shot {
    std::filesystem::path file;
    Rect part;
    int number = 0;
};

/// Lays the pictures out in rows, each fitted into a cell of that size, on a dark ground, and gives whether
/// it wrote the sheet.
bool Compose(const std::vector<Shot>& shots, int columns, Vec2 cell, const std::filesystem::path& sheet) {
    constexpr int gap = 6, dot = 3;
    constexpr uint8_t ground = 24;
    const int cellWidth = static_cast<int>(cell.x), cellHeight = static_cast<int>(cell.y);
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    Picture page(columns * (cellWidth + gap) + gap, rows * (cellHeight + gap) + gap, ground);
    for (int i = 0; i < std::ssize(shots); ++i) {
        std::optional<Picture> picture = Picture::Load(shots[i].file);
        if (!picture) {
            Log::Error("Cannot read {}", shots[i].file.string());
            return false;
        }
        const Rect part = shots[i].part;
        if (!part.IsEmpty()) {
            const float pixels = static_cast<float>(picture->width) / screen.x;
            *picture = picture->Cropped(
                static_cast<int>(part.min.x * pixels), static_cast<int>(part.min.y * pixels),
                static_cast<int>(part.Size().x * pixels), static_cast<int>(part.Size().y * pixels));
        }
        const Picture thumb = picture->Fitted(cellWidth, cellHeight);
        const int left = gap + i % columns * (cellWidth + gap), top = gap + i / columns * (cellHeight + gap);
        page.Paste(thumb, left + (cellWidth - thumb.width) / 2, top + (cellHeight - thumb.height) / 2);
        if (shots[i].number != 0) page.Number(shots[i].number, left, top, dot);
    }
    const bool saved = page.Save(sheet);
    if (!saved) Log::Error("Cannot write {}", sheet.string());
    return saved;
}

/// Lets pop-ups that a rich save brings be dismissed, and the board settle.
void Settle(Pilot& pilot) {
    for (int frame = 0; frame < settleFrames; ++frame) {
        pilot.Step();
        if (PopupManager::Required().IsPopup()) {
            pilot.Back();
            frame = 0;
        }
    }
}

/// Shrinks the board around its middle until every drawn cell lies between the bars, and gives where it lies
/// on the screen, in units from the top left.
Rect ShowWholeBoard() {
    SugorokuMap& map = *SugorokuMap::instance();
    Node* root = map.Root();
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Node* child : root->Children()) {
        const Vec2 place(child->position);
        bounds.min = glm::min(bounds.min, place - Vec2(cellMargin));
        bounds.max = glm::max(bounds.max, place + Vec2(cellMargin, cellMargin + sceneryHeight));
    }
    const Vec2 extent = bounds.max - bounds.min, room = boardView.max - boardView.min;
    const float scale = std::min({room.x / extent.x, room.y / extent.y, 1.0f});
    const Vec2 middle = (bounds.min + bounds.max) * 0.5f, viewMiddle = (boardView.min + boardView.max) * 0.5f;
    root->scale = Vec2(scale);
    root->position = Vec3(viewMiddle - scale * middle, root->position.z);
    // The pointers to the next cells stay the same size, and would cover the shrunk board.
    for (const char* cursor : {"topLeftCursor", "topRightCursor", "bottomLeftCursor", "bottomRightCursor"}) {
        if (Node* node = Engine::Get().SceneRoot()->Find(cursor)) node->SetActive(false);
    }
    const Vec2 topLeft(viewMiddle.x - scale * extent.x * 0.5f, viewMiddle.y + scale * extent.y * 0.5f);
    const Vec2 fromTopLeft(topLeft.x + screen.x * 0.5f, screen.y * 0.5f - topLeft.y);
    return {fromTopLeft, fromTopLeft + scale * extent};
}

std::vector<int> EveryQuestId() {
    std::vector<int> ids;
    for (const ChapterMaster& chapter : Masters().chapterMaster) {
        for (const int questId : chapter.QuestIds()) ids.push_back(questId);
    }
    return ids;
}

/// Each quest's board from its start, whole, as the player sees it at the level of its chapter.
std::vector<Shot> ShootBoards(Pilot& pilot, const std::filesystem::path& folder) {
    std::vector<Shot> shots;
    pilot.StartAfresh();
    Staging::PassTerms(pilot);
    for (const int questId : EveryQuestId()) {
        Staging::OpenBoardAt(pilot, questId, PanelEffect::Start);
        Settle(pilot);
        const Rect part = ShowWholeBoard();
        pilot.Step(2);
        shots.push_back({folder / fmt::format("board-{:04}.png", questId), part, questId});
        pilot.Shot(shots.back().file);
    }
    return shots;
}

/// Every figure of the table standing at rest, in the table's order.
std::filesystem::path ShootFigures(Pilot& pilot, const std::filesystem::path& folder) {
    pilot.StartAfresh();
    Staging::OpenEmptyMenu(pilot);
    Settle(pilot);
    // Alone on the screen, with no bars.
    for (Node* other : Engine::Get().SceneRoot()->Children()) other->SetActive(false);
    Node* sheet = Engine::Get().SceneRoot()->AddChild("FigureSheet");
    int index = 0;
    for (const FigureMaster& figure : Masters().figureMaster) {
        const Vec2 cell(index % figureColumns, index / figureColumns);
        Node* place = sheet->AddChild(figure.prefabName);
        place->position = Vec3(figureSpacing.x * (cell.x - (figureColumns - 1) * 0.5f),
                               screen.y * 0.5f - figureTop - figureSpacing.y * cell.y, 0);
        place->scale = Vec2(figureScale);
        place->AddComponent<FigurePicture>()->Show(figure.ID);
        ++index;
    }
    Settle(pilot);
    const std::filesystem::path shot = folder / "figures.png";
    pilot.Shot(shot);
    return shot;
}

}  // namespace

Json ContactSheets(Pilot& pilot, const std::filesystem::path& folder, const std::string& only) {
    std::filesystem::create_directories(folder);
    Json made = Json::array();
    const auto wanted = [&](const std::string& name) { return name.find(only) != std::string::npos; };
    if (wanted("figures")) made.push_back(ShootFigures(pilot, folder).string());
    if (wanted("boards") && Compose(ShootBoards(pilot, folder), 8, {360, 300}, folder / "boards.png"))
        made.push_back((folder / "boards.png").string());
    if (wanted("themes")) {
        // The first main quest of each chapter shows its theme.
        std::vector<Shot> firsts;
        pilot.StartAfresh();
        Staging::PassTerms(pilot);
        for (const ChapterMaster& chapter : Masters().chapterMaster) {
            if (chapter.QuestIds().empty()) continue;
            Staging::OpenBoardAt(pilot, chapter.QuestIds().front(), PanelEffect::Start);
            Settle(pilot);
            firsts.push_back({folder / fmt::format("theme-{}.png", chapter.ID), {}, chapter.ID});
            pilot.Shot(firsts.back().file);
        }
        if (Compose(firsts, 3, {360, 640}, folder / "themes.png"))
            made.push_back((folder / "themes.png").string());
    }
    return made;
}

}  // namespace Ombrisel2
