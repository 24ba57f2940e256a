#include "engine/backend/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteAtlas.h"

namespace Ombrisel2 {
namespace {

constexpr SDL_Color barColor{0x16, 0x11, 0x1d, 0xff};
constexpr float blockPixelsPerUnit = 3;
/// A coarser level is taken as long as it is stretched by no more than this.
constexpr float mostStretch = 1.12f;

uint8_t ToByte(float share) {
    return static_cast<uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

float ToQuarters(float value) {
    return std::round(value * 4) / 4;
}

}  // namespace

int Renderer::Draw(const DrawList& list, const SDL_Rect& viewport) {
    cache.BeginFrame();
    drawCalls = 0;
    pixelsPerUnit = static_cast<float>(viewport.h) / screenSize.y;
    tint = list.effects.tint;

    SDL_RenderSetViewport(renderer, nullptr);
    // A picture darkened to black needs none of its sheets, which a scene's first frame would otherwise wait
    // for without showing them: they are decoded meanwhile, side by side, for the frames that fade it in. It
    // is cleared whole, bars and all, since a clear needs no shader compiled.
    if (tint.r == 0 && tint.g == 0 && tint.b == 0) {
        for (const Quad& quad : list.quads) {
            if (quad.sprite) cache.DecodeAhead(quad.sprite->sheet);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xff);
        SDL_RenderClear(renderer);
        return drawCalls;
    }
    SDL_SetRenderDrawColor(renderer, barColor.r, barColor.g, barColor.b, barColor.a);
    SDL_RenderClear(renderer);
    if (const float block = list.effects.pixelize * pixelsPerUnit / blockPixelsPerUnit;
        list.effects.pixelize > 1 && block > 1) {
        DrawPixelated(list, viewport, block);
    } else {
        reduced.reset();
        SDL_RenderSetViewport(renderer, &viewport);
        DrawQuads(list, {viewport.w, viewport.h});
    }
    return drawCalls;
}

void Renderer::DrawPixelated(const DrawList& list, const SDL_Rect& viewport, float block) {
    SDL_Point size{};
    if (reduced) SDL_QueryTexture(reduced.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != viewport.w || size.y != viewport.h) {
        reduced.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        viewport.w, viewport.h));
        SDL_SetTextureScaleMode(reduced.get(), SDL_ScaleModeNearest);
    }
    const Vec2 pixels = glm::ceil(Vec2(viewport.w, viewport.h) / block);
    SDL_SetRenderTarget(renderer, reduced.get());
    SDL_RenderClear(renderer);
    DrawQuads(list, pixels);
    SDL_SetRenderTarget(renderer, nullptr);
    const SDL_Rect drawn{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    SDL_RenderCopy(renderer, reduced.get(), &drawn, &viewport);
    ++drawCalls;
}

void Renderer::DrawQuads(const DrawList& list, Vec2 pixels) {
    toTarget = Affine::From(pixels / 2.0f, 0, pixels / screenSize * Vec2(1, -1));
    for (const Quad& quad : list.quads) quad.sprite ? AddSprite(quad) : AddGlyph(quad);
    Flush();
}

void Renderer::AddSprite(const Quad& quad) {
    const Vec2 shown = Vec2(glm::length(quad.place.x), glm::length(quad.place.y)) * pixelsPerUnit;
    const Vec2 ratio = quad.source.Size() / glm::max(shown, 0.001f);
    const Vec2 density = quad.sprite->pixels.Size() / quad.sprite->ink.Size();
    // The stretched middle of a nine-slice sprite needs no finer pixels than its corners.
    float texelsPerPixel = quad.sprite->IsSliced() ? density.x / pixelsPerUnit : std::min(ratio.x, ratio.y);
    int level = 0;
    for (; level < TextureCache::coarsestLevel && texelsPerPixel * mostStretch >= 2; ++level)
        texelsPerPixel /= 2;

    const TextureCache::Region region = cache.FindSheet(quad.sprite->sheet, level);
    AddQuad(quad, quad.place, region.texture,
            {region.origin + quad.source.min * region.texel, region.origin + quad.source.max * region.texel});
}

void Renderer::AddGlyph(const Quad& quad) {
    // Text at its own size is snapped to pixels. Scaled or turning text takes the next of a few sizes.
    const bool upright = quad.place.x == Vec2(1, 0) && quad.place.y == Vec2(0, 1);
    const float zoom = std::clamp(glm::length(quad.place.y), 0.5f, 4.0f);
    const float scale = pixelsPerUnit * (upright ? 1 : std::exp2(std::ceil(2 * std::log2(zoom) - 0.2f) / 2));
    const TextureCache::Glyph& glyph =
        cache.FindGlyph({quad.glyph.face, quad.glyph.code, ToQuarters(quad.glyph.size * scale),
                         ToQuarters(quad.glyph.outline * scale)});

    Affine place = quad.place;
    if (upright)
        place.origin = glm::round((place.origin + screenSize / 2.0f) * scale) / scale - screenSize / 2.0f;
    const TextureCache::Region& region = glyph.region;
    AddQuad(quad, place * Affine::From(glyph.box.min / scale, 0, glyph.box.Size() / scale), region.texture,
            {region.origin, region.origin + glyph.box.Size() * region.texel});
}

void Renderer::AddQuad(const Quad& quad, const Affine& place, SDL_Texture* quadTexture, const Rect& uv) {
    if (!quadTexture) return;
    if (quadTexture != texture) Flush();
    texture = quadTexture;

    polygon.clear();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        polygon.push_back({place * corner, uv.min + uv.Size() * Vec2(corner.x, 1 - corner.y)});
    }
    Clip(quad.clip);

    // Colours are multiplied by their alpha, so with no alpha at all a sprite adds its light.
    const Color& c = quad.color;
    const SDL_Color color{ToByte(c.r * tint.r * c.a), ToByte(c.g * tint.g * c.a), ToByte(c.b * tint.b * c.a),
                          ToByte(quad.additive ? 0 : c.a)};
    const int first = static_cast<int>(vertices.size());
    for (const Corner& corner : polygon) {
        const Vec2 pixel = toTarget * corner.position;
        vertices.push_back({{pixel.x, pixel.y}, color, {corner.uv.x, corner.uv.y}});
    }
    for (int i = 2; i < std::ssize(polygon); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

// Cutting the polygon here, and not with the device's scissors, keeps the batch whole.
void Renderer::Clip(const Rect& clip) {
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return clip.Contains(corner.position); }))
        return;
    for (int edge = 0; edge < 4; ++edge) {
        const auto inside = [&, axis = edge % 2](const Corner& corner) {
            return edge < 2 ? corner.position[axis] - clip.min[axis] : clip.max[axis] - corner.position[axis];
        };
        const std::vector<Corner> whole = std::exchange(polygon, {});
        for (size_t i = 0; i < whole.size(); ++i) {
            const Corner& a = whole[i];
            const Corner& b = whole[(i + 1) % whole.size()];
            if (inside(a) >= 0) polygon.push_back(a);
            if ((inside(a) >= 0) == (inside(b) >= 0)) continue;
            const float share = inside(a) / (inside(a) - inside(b));
            polygon.push_back({glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share)});
        }
    }
}

void Renderer::Flush() {
    if (!indices.empty()) {
        // The device refuses a whole batch for one coordinate that rounding has pushed outside the texture.
        for (SDL_Vertex& vertex : vertices) {
            vertex.tex_coord = {std::clamp(vertex.tex_coord.x, 0.0f, 1.0f),
                                std::clamp(vertex.tex_coord.y, 0.0f, 1.0f)};
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        ++drawCalls;
    }
    vertices.clear();
    indices.clear();
}

}  // namespace Ombrisel2
