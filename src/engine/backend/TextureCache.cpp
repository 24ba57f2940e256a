#include "engine/backend/TextureCache.h"

#include <cmath>

#include <SDL_image.h>

#include "engine/backend/ImageFile.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

constexpr int pageSize = 2048;
constexpr int largestSharedArea = 640'000;
constexpr int framesToKeepUnused = 90;

Image LoadImage(const std::string& resource) {
    const std::optional<std::filesystem::path> file = Resources::Find(resource);
    Image image = file ? ReadImageFile(*file) : Image();
    if (image.pixels.empty()) Log::Error("Not found picture {}", resource);
    return image;
}

void Upload(SDL_Texture* texture, SDL_Point corner, const Image& image) {
    const SDL_Rect area{corner.x, corner.y, image.width, image.height};
    SDL_UpdateTexture(texture, &area, image.pixels.data(), image.width * 4);
}

}  // namespace

Image ReadImageFile(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return {};
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    SDL_FreeSurface(surface);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                         image.width * 4, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    return image;
}

TextureCache::Region TextureCache::FindSheet(const std::string& resource, int level) {
    Sheet& sheet = sheets[resource];
    sheet.lastFrame = frame;
    if (!sheet.levels[level]) LoadSheet(sheet, resource, level);
    return *sheet.levels[level];
}

void TextureCache::LoadSheet(Sheet& sheet, const std::string& resource, int level) {
    Image image = LoadImage(resource);
    // The coarser levels come along, since decoding is the dear part and a window that pops up needs them.
    for (int each = 0; each <= coarsestLevel; ++each) {
        if (each > 0) image = image.Halved();
        if (each < level || sheet.levels[each]) continue;
        Region& region = *(sheet.levels[each] = Region{});
        if (image.pixels.empty()) continue;
        if (image.width * image.height <= largestSharedArea) {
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
}

TextureCache::Region TextureCache::AddToPage(const Image& image) {
    if (image.width > pageSize || image.height > pageSize) return {};
    for (size_t i = 0;; ++i) {
        if (i == pages.size()) pages.push_back({MakeTexture(pageSize, pageSize)});
        if (const std::optional<SDL_Point> corner = pages[i].Allocate(image.width, image.height)) {
            Upload(pages[i].texture.get(), *corner, image);
            const Vec2 texel(1.0f / pageSize);
            return {pages[i].texture.get(), Vec2(corner->x, corner->y) * texel, texel};
        }
    }
}

std::optional<SDL_Point> TextureCache::Page::Allocate(int width, int height) {
    for (Shelf& shelf : shelves) {
        const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        if (snug && shelf.used + width <= pageSize)
            return SDL_Point{std::exchange(shelf.used, shelf.used + width), shelf.top};
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > pageSize) return std::nullopt;
    shelves.push_back({top, std::min((height + 7) / 8 * 8, pageSize - top), width});
    return SDL_Point{0, top};
}

Texture TextureCache::MakeTexture(int width, int height) const {
    Texture texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Ombrisel2
