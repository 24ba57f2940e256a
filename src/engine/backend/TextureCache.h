#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace Ombrisel2 {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// Brings sheets and glyphs to the graphics device when they are first drawn. All but the largest share a
/// page, so that a frame takes few draw calls, and a sheet is kept no finer than it is shown.
class TextureCache {
public:
    /// Where an image lies, in a texture's own coordinates; the texture is null when there is no image.
    struct Region {
        SDL_Texture* texture = nullptr;
        Vec2 origin{0};
        /// The size of one pixel of the image as it was asked for.
        Vec2 texel{0};
    };

    struct Glyph {
        Region region;
        /// In pixels from the pen, y up.
        Rect box;
    };

    /// A sheet of this level is halved that many times.
    static constexpr int coarsestLevel = 2;

    /// A sheet as decoded, from the finest level on; a lone empty one, and why, when it cannot be.
    struct Levels {
        std::vector<Image> images;
        std::string fault;
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    Region FindSheet(const std::string& resource, int level);
    /// For a shape whose measures are in pixels.
    const Glyph& FindGlyph(const GlyphShape& shape);
    /// Starts decoding a sheet on another thread, for a frame soon to come, unless it is already at hand.
    void DecodeAhead(const std::string& resource);
    /// Lets go of what has not been drawn for a while. Regions found earlier are void afterwards.
    void BeginFrame();

private:
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        Texture texture;
        /// It starts low and grows as it fills, so that a screen with few pictures takes little memory.
        int height = 0;
        std::vector<Shelf> shelves;

        std::optional<SDL_Point> Allocate(int width, int height);
    };
    struct Decoding {
        std::future<Levels> levels;
        int sinceFrame = 0;
    };
    struct Sheet {
        std::array<std::optional<Region>, coarsestLevel + 1> levels;
        /// For the levels that are too large to share a page.
        std::vector<Texture> textures;
        int lastFrame = 0;
    };

    void LoadSheet(Sheet& sheet, const std::string& resource, int level);
    Region AddToPage(const Image& image);
    /// Doubles the page's height, up to its width, copying what it holds and moving the regions on it.
    bool Grow(Page& page);
    Texture MakeTexture(int width, int height, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) const;

    SDL_Renderer* renderer;
    std::vector<Page> pages;
    /// Pages that have grown, which a batch of this frame may still draw from.
    std::vector<Texture> outgrown;
    std::unordered_map<std::string, Sheet> sheets;
    std::unordered_map<std::string, Decoding> decoding;
    std::map<std::tuple<char32_t, float, float, Face>, Glyph> glyphs;
    int frame = 0;
    /// How many pages it may have before it starts afresh.
    size_t pageBudget = 1;
    int clearedFrame = -1;
};

}  // namespace Ombrisel2
