#include "engine/backend/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <SDL_opengl.h>

#include "engine/backend/ImageFile.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/QoiImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

// The software driver compiles its shaders again for a texture whose sides are powers of two, and the sheets
// too large to share a page are not; the first picture waits for every shader that it needs.
constexpr int pageSize = 2040;
/// Enough for the title in any language, with room to spare.
constexpr int firstPageHeight = 768;
constexpr int largestSharedArea = 640'000;
constexpr int framesToKeepUnused = 90;

/// The driver keeps a texture that has been drawn into for as long as it is attached to the framebuffer that
/// the renderer keeps for its size, even once destroyed; this lets go of the one attached now.
void DetachFromFramebuffer() {
    using Attach =
        void (*)(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level);
    static const auto attach = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    if (attach) attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void Upload(SDL_Texture* texture, SDL_Point corner, const Image& image) {
    const SDL_Rect area{corner.x, corner.y, image.width, image.height};
    SDL_UpdateTexture(texture, &area, image.pixels.data(), image.width * 4);
}

}  // namespace

Image ReadImageFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? DecodeQoi(*bytes) : Image();
}

namespace {

bool FitsPage(const Image& image) {
    return image.width <= pageSize && image.height <= pageSize &&
           image.width * image.height <= largestSharedArea;
}

/// A sheet and, when it will share a page, its coarser levels, which come along with it; or why it has none.
TextureCache::Levels DecodeLevels(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) return {{Image()}, "cannot be read"};
    QoiReading read = ReadQoi(*bytes);
    TextureCache::Levels levels{{std::move(read.image)}, std::move(read.fault)};
    std::vector<Image>& images = levels.images;
    while (FitsPage(images.back()) && images.size() <= TextureCache::coarsestLevel &&
           !images.back().pixels.empty())
        images.push_back(images.back().Halved());
    return levels;
}

}  // namespace

TextureCache::Region TextureCache::FindSheet(const std::string& resource, int level) {
    Sheet& sheet = sheets[resource];
    sheet.lastFrame = frame;
    if (!sheet.levels[level]) LoadSheet(sheet, resource, level);
    return *sheet.levels[level];
}

void TextureCache::DecodeAhead(const std::string& resource) {
    if (sheets.contains(resource)) return;
    // A picture that stays black a while keeps what it will need once it clears.
    if (const auto ahead = decoding.find(resource); ahead != decoding.end()) {
        ahead->second.sinceFrame = frame;
        return;
    }
    const std::optional<std::filesystem::path> file = Resources::Find(resource);
    if (!file) return;
    const auto decode = [file = *file] { return DecodeLevels(file); };
    std::future<Levels> levels;
    try {
        levels = std::async(std::launch::async, decode);
    } catch (const std::system_error& error) {
        // The sheet is then decoded when it is first drawn; its other sprites and the frames until then do
        // not try again.
        Log::Warning("Cannot decode {} ahead: {}", resource, error.what());
        levels = std::async(std::launch::deferred, decode);
    }
    decoding[resource] = {std::move(levels), frame};
}

void TextureCache::LoadSheet(Sheet& sheet, const std::string& resource, int level) {
    Levels decoded{{Image()}, "is missing"};
    if (const auto ahead = decoding.find(resource); ahead != decoding.end()) {
        decoded = ahead->second.levels.get();
        decoding.erase(ahead);
    } else if (const std::optional<std::filesystem::path> file = Resources::Find(resource)) {
        decoded = DecodeLevels(*file);
    }
    std::vector<Image>& levels = decoded.images;
    // Rows of the index that reach outside the picture would draw pieces of whatever lies beside it on its
    // page: the picture and its rows disagree, and the one cannot be told from the other.
    const Image& finest = levels.front();
    if (const SpriteInfo* outside = finest.pixels.empty()
                                        ? nullptr
                                        : SpriteAtlas::FindOutside(resource, finest.width, finest.height)) {
        decoded.fault = fmt::format(
            "is {} by {} pixels, which line {} of Atlases/index (the sprite {}) "
            "reaches outside",
            finest.width, finest.height, outside->row, outside->name);
        levels = {Image()};
    }
    if (levels.front().pixels.empty()) {
        Log::Error("Not found picture {}", resource);
        Log::TellOnce("the picture {}.qoi {}; it is not drawn", resource, decoded.fault);
    }
    // The coarser levels come along, since decoding is the dear part and a window that pops up needs them.
    for (int each = 0; each <= coarsestLevel; ++each) {
        if (each == std::ssize(levels)) levels.push_back(levels.back().Halved());
        const Image& image = levels[each];
        if (each < level || sheet.levels[each]) continue;
        Region& region = *(sheet.levels[each] = Region{});
        if (image.pixels.empty()) continue;
        if (FitsPage(image)) {
            region = AddToPage(image);
        } else {
            region.texture = sheet.textures.emplace_back(MakeTexture(image.width, image.height)).get();
            region.texel = 1.0f / Vec2(image.width, image.height);
            Upload(region.texture, {0, 0}, image);
        }
        region.texel /= 1 << each;
        if (!sheet.textures.empty()) return;
    }
}

const TextureCache::Glyph& TextureCache::FindGlyph(const GlyphShape& shape) {
    const auto [entry, isNew] = glyphs.try_emplace({shape.code, shape.size, shape.outline, shape.face});
    if (isNew) {
        const GlyphImage glyph = Engine::Get().platform.fonts->Rasterize(shape.face, shape.code, shape.size);
        const int margin = static_cast<int>(std::ceil(shape.outline)) + 1;
        const Image image = glyph.image.Thickened(shape.outline, margin);
        const Vec2 topLeft(glyph.left - margin, glyph.top + margin);
        entry->second = {AddToPage(image), {topLeft - Vec2(0, image.height), topLeft + Vec2(image.width, 0)}};
    }
    return entry->second;
}

void TextureCache::BeginFrame() {
    ++frame;
    outgrown.clear();
    // If one frame alone has overrun the budget, that is what the picture needs.
    if (frame == clearedFrame + 1) pageBudget = std::max(pageBudget, pages.size());
    if (pages.size() > pageBudget) {
        pages.clear();
        sheets.clear();
        glyphs.clear();
        clearedFrame = frame;
    }
    std::erase_if(sheets, [&](const auto& entry) {
        return !entry.second.textures.empty() && frame - entry.second.lastFrame > framesToKeepUnused;
    });
    std::erase_if(decoding,
                  [&](const auto& entry) { return frame - entry.second.sinceFrame > framesToKeepUnused; });
}

TextureCache::Region TextureCache::AddToPage(const Image& image) {
    if (image.width > pageSize || image.height > pageSize) return {};
    for (size_t i = 0;; ++i) {
        if (i == pages.size()) {
            pages.push_back(
                {MakeTexture(pageSize, firstPageHeight, SDL_TEXTUREACCESS_TARGET), firstPageHeight});
        }
        Page& page = pages[i];
        std::optional<SDL_Point> corner = page.Allocate(image.width, image.height);
        while (!corner && page.height < pageSize && Grow(page))
            corner = page.Allocate(image.width, image.height);
        if (corner) {
            Upload(page.texture.get(), *corner, image);
            const Vec2 texel = 1.0f / Vec2(pageSize, page.height);
            return {page.texture.get(), Vec2(corner->x, corner->y) * texel, texel};
        }
    }
}

bool TextureCache::Grow(Page& page) {
    const int height = std::min(page.height * 2, pageSize);
    Texture grown = MakeTexture(pageSize, height, SDL_TEXTUREACCESS_TARGET);
    if (!grown) return false;
    // The copy is drawn, since a texture cannot be read back; the drawing in progress then goes on.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_BlendMode blend{};
    SDL_ScaleMode scale{};
    SDL_GetTextureBlendMode(page.texture.get(), &blend);
    SDL_GetTextureScaleMode(page.texture.get(), &scale);
    SDL_SetRenderTarget(renderer, grown.get());
    SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeNearest);
    const SDL_Rect area{0, 0, pageSize, page.height};
    SDL_RenderCopy(renderer, page.texture.get(), &area, &area);
    SDL_RenderFlush(renderer);
    DetachFromFramebuffer();
    // A batch of this frame may still draw from the old page, as it was.
    SDL_SetTextureBlendMode(page.texture.get(), blend);
    SDL_SetTextureScaleMode(page.texture.get(), scale);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, &viewport);

    const float shrink = static_cast<float>(page.height) / static_cast<float>(height);
    const auto move = [&](Region& region) {
        if (region.texture != page.texture.get()) return;
        region.texture = grown.get();
        region.origin.y *= shrink;
        region.texel.y *= shrink;
    };
    for (auto& [name, sheet] : sheets) {
        for (std::optional<Region>& level : sheet.levels) {
            if (level) move(*level);
        }
    }
    for (auto& [shape, glyph] : glyphs) move(glyph.region);
    outgrown.push_back(std::exchange(page.texture, std::move(grown)));
    page.height = height;
    return true;
}

std::optional<SDL_Point> TextureCache::Page::Allocate(int width, int height) {
    for (Shelf& shelf : shelves) {
        const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        if (snug && shelf.used + width <= pageSize)
            return SDL_Point{std::exchange(shelf.used, shelf.used + width), shelf.top};
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > this->height) return std::nullopt;
    shelves.push_back({top, std::min((height + 7) / 8 * 8, pageSize - top), width});
    return SDL_Point{0, top};
}

Texture TextureCache::MakeTexture(int width, int height, SDL_TextureAccess access) const {
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Ombrisel2
