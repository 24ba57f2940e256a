#pragma once

#include <vector>

#include "engine/backend/TextureCache.h"

namespace Ombrisel2 {

/// Turns draw lists into pixels, in as few batches of triangles as the textures allow.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : renderer(renderer), cache(renderer) {}

    /// Draws the screen into `viewport`, with bars around it, and gives the number of draw calls.
    int Draw(const DrawList& list, const SDL_Rect& viewport);

private:
    struct Corner {
        Vec2 position, uv;
    };

    void DrawQuads(const DrawList& list, Vec2 pixels);
    void DrawPixelated(const DrawList& list, const SDL_Rect& viewport, float block);
    void AddSprite(const Quad& quad);
    void AddGlyph(const Quad& quad);
    /// `place` takes the unit square to the world; its top left corner shows `uv.min`.
    void AddQuad(const Quad& quad, const Affine& place, SDL_Texture* quadTexture, const Rect& uv);
    void Clip(const Rect& clip);
    void Flush();

    SDL_Renderer* renderer;
    TextureCache cache;
    Texture reduced;

    /// Of the window, which decides how fine pictures and glyphs are.
    float pixelsPerUnit = 1;
    /// From the world to the pixels being drawn.
    Affine toTarget;
    Color tint;

    SDL_Texture* texture = nullptr;
    std::vector<Corner> polygon;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
};

}  // namespace Ombrisel2
