#include "engine/ui/Label.h"

#include <span>

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Styles.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

void DrawIcon(Canvas& canvas, const TextLayout::Glyph& glyph, float fontSize, float alpha) {
    const SpriteInfo& icon = *glyph.symbol.icon;
    const Vec2 size = icon.frame.Size() * (glyph.advance * fontSize / icon.frame.Size().x);
    // Level with the middle of a capital letter.
    const Vec2 corner = glyph.pen + Vec2(0, 0.35f * fontSize - size.y / 2);
    canvas.DrawSprite(icon, icon.frame, {corner, corner + size}, Color().WithAlpha(alpha));
}

}  // namespace

void Label::Set(std::string newText, bool hasMarkup) {
    if (newText == text && hasMarkup == markup) return;
    text = std::move(newText);
    markup = hasMarkup;
    layout.reset();
}

const TextLayout& Label::Layout() {
    format.script = script;
    if (layout && layoutFormat == format && layoutBox == node()->size) return *layout;

    layoutFormat = format;
    layoutBox = node()->size;
    layout.emplace(markup ? ParseMarkup(text) : ParsePlain(text), format, layoutBox,
                   *Engine::Get().platform.fonts);
    if (layout->overflows) Log::Error("Label {} overflows its box: {}", node()->Path(), text);
    if (markup && !layout->missing.empty()) Log::Error("Not found glyph {}", EncodeUtf8(layout->missing));
    return *layout;
}

void Label::Bind(Binder& binder) {
    std::string style = "body";
    READ_FIELDS(binder, style, text);
    if (const Element* element = Styles::FindLabelStyle(style)) {
        ReadStyle(Binder(*element, node()));
    } else {
        binder.Fail("unknown style '" + style + "'");
    }
    ReadStyle(binder);
}

void Label::ReadStyle(const Binder& binder) {
    READ_FIELDS(binder, color, outlineColor);
    // An outline widens each glyph's picture by as much on every side.
    binder.Read(outline, "outline", Range{0, 8});
    binder.Read(format.font, "font", {"sans", "bold", "serif"});
    // A text that does not fit is laid out again at each smaller size down to its least, so the two
    // bound the work of one layout as well as the size of a glyph's picture.
    binder.Read(format.fontSize, "fontSize", Range{1, 200});
    binder.Read(format.minSize, "minSize", Range{1, 200});
    binder.Read(format.lineHeight, "lineHeight", Range{0.5f, 4});
    binder.Read(format.align, "align", {"left", "center", "right"});
    binder.Read(format.valign, "valign", {"top", "middle", "bottom"});
    binder.Read(format.wrap, "wrap");
    binder.Read(format.grow, "grow");
}

void Label::Draw(Canvas& canvas) {
    if (text.empty()) return;
    const float size = Layout().fontSize;
    std::span<const TextLayout::Glyph> glyphs = layout->glyphs;
    if (visibleCount >= 0 && std::cmp_less(visibleCount, glyphs.size())) glyphs = glyphs.first(visibleCount);

    // All outlines first, so that none covers the letter beside it.
    for (const auto& glyph : glyphs) {
        if (outline <= 0 || glyph.symbol.icon || glyph.symbol.code <= U' ') continue;
        canvas.DrawGlyph({glyph.face, glyph.symbol.code, size, outline}, glyph.pen,
                         outlineColor.WithAlpha(outlineColor.a * color.a));
    }
    for (const auto& glyph : glyphs) {
        if (glyph.symbol.icon) {
            DrawIcon(canvas, glyph, size, color.a);
        } else if (glyph.symbol.code > U' ') {
            canvas.DrawGlyph({glyph.face, glyph.symbol.code, size}, glyph.pen,
                             glyph.symbol.color.value_or(color).WithAlpha(color.a));
        }
    }
}

}  // namespace Ombrisel2
