#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include <linebreak.h>

#include "engine/render/SpriteAtlas.h"

namespace Ombrisel2 {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float shrinkStep = 0.5f;
/// How far below the middle of a line its baseline lies, as a share of the font size.
constexpr float baselineDrop = 0.35f;
constexpr float iconHeight = 1.2f;
/// The line-breaking library allows a break before these, but no Japanese line begins with one.
constexpr std::u32string_view neverFirst = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー〜～";

struct Line {
    std::span<Glyph> glyphs;
    /// Without the spaces at its end, as a share of the font size.
    float width;
};

Glyph Measure(const Symbol& symbol, const TextFormat& format, FontSource& fonts, std::u32string& missing) {
    if (symbol.icon)
        return {symbol, {}, iconHeight * symbol.icon->frame.Size().x / symbol.icon->frame.Size().y};
    if (symbol.code == U'\n') return {symbol};
    for (const Face face : {Face{format.font, Script::Latin}, Face{format.font, format.script}}) {
        if (const std::optional<float> advance = fonts.Advance(face, symbol.code))
            return {symbol, face, *advance};
    }
    missing += symbol.code;
    return {{U'?'}, {format.font}, 0.5f};
}

void MarkBreaks(std::vector<Glyph>& glyphs) {
    std::vector<utf32_t> codes;
    for (const Glyph& glyph : glyphs) codes.push_back(glyph.symbol.code);
    std::vector<char> breaks(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        glyphs[i].mayEndLine =
            breaks[i] == LINEBREAK_ALLOWBREAK && neverFirst.find(codes[i + 1]) == neverFirst.npos;
    }
}

/// How many glyphs go on the next line. A word that is wider than a whole line is cut.
size_t NextLineLength(std::span<const Glyph> glyphs, float room) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].symbol.code;
        if (code == U'\n') return i + 1;
        width += glyphs[i].advance;
        if (width > room && code != U' ' && i > 0) return lastBreak > 0 ? lastBreak : i;
        if (glyphs[i].mayEndLine) lastBreak = i + 1;
    }
    return glyphs.size();
}

/// The length of the paragraph that begins the glyphs, with its newline.
size_t ParagraphLength(std::span<const Glyph> glyphs) {
    const auto end = std::ranges::find(glyphs, U'\n', [](const Glyph& glyph) { return glyph.symbol.code; });
    return static_cast<size_t>(end - glyphs.begin()) + (end == glyphs.end() ? 0 : 1);
}

/// Whether the glyphs are a paragraph's last line of one or two Chinese or Japanese characters, which reads
/// as a stray; Latin words are left as they fall.
bool IsStray(std::span<const Glyph> tail) {
    constexpr char32_t firstIdeographic = 0x2E80;
    size_t shown = 0;
    for (const Glyph& glyph : tail) {
        if (glyph.symbol.icon) return false;
        if (glyph.symbol.code <= U' ') continue;
        if (shown == 0 && glyph.symbol.code < firstIdeographic) return false;
        ++shown;
    }
    return shown > 0 && shown <= 2;
}

/// Like NextLineLength, but ends the line a character early where that saves a stray last line.
size_t NextLineLengthWithoutStray(std::span<const Glyph> glyphs, float room) {
    const size_t length = NextLineLength(glyphs, room);
    if (length == 0 || length >= glyphs.size() || glyphs[length - 1].symbol.code == U'\n') return length;
    const std::span<const Glyph> rest = glyphs.subspan(length);
    const size_t tail = ParagraphLength(rest);
    if (NextLineLength(rest, room) < tail || !IsStray(rest.first(tail))) return length;
    for (size_t shorter = length - 1; shorter > length / 2; --shorter) {
        if (!glyphs[shorter - 1].mayEndLine) continue;
        const std::span<const Glyph> moved = glyphs.subspan(shorter);
        return NextLineLength(moved, room) >= ParagraphLength(moved) ? shorter : length;
    }
    return length;
}

std::vector<Line> BreakLines(std::span<Glyph> glyphs, float room) {
    std::vector<Line> lines;
    while (!glyphs.empty()) {
        Line& line = lines.emplace_back(glyphs.first(NextLineLengthWithoutStray(glyphs, room)), 0.0f);
        float pen = 0;
        for (const Glyph& glyph : line.glyphs) {
            pen += glyph.advance;
            if (glyph.symbol.code > U' ') line.width = pen;
        }
        glyphs = glyphs.subspan(line.glyphs.size());
    }
    return lines;
}

bool Fits(const std::vector<Line>& lines, const TextFormat& format, float size, Vec2 box) {
    constexpr float tolerance = 0.5f;
    // The space above the first line and below the last may stick out.
    const float height = ((static_cast<float>(lines.size()) - 1) * format.lineHeight + 1) * size;
    return (format.grow || lines.size() < 2 || height <= box.y + tolerance) &&
           std::ranges::all_of(lines,
                               [&](const Line& line) { return line.width * size <= box.x + tolerance; });
}

/// Gives every glyph its pen, and returns what the lines cover.
Rect Place(const std::vector<Line>& lines, const TextFormat& format, float size, Vec2 box) {
    const float step = format.lineHeight * size;
    const float height = step * static_cast<float>(lines.size());
    const float top = box.y / 2 - (box.y - height) * static_cast<float>(format.valign) / 2;
    const auto leftOf = [&](float width) {
        return (box.x - width) * static_cast<float>(format.align) / 2 - box.x / 2;
    };
    float widest = 0;
    float baseline = top - step / 2 - baselineDrop * size;
    for (const Line& line : lines) {
        float pen = leftOf(line.width * size);
        for (Glyph& glyph : line.glyphs) {
            glyph.pen = {pen, baseline};
            pen += glyph.advance * size;
        }
        widest = std::max(widest, line.width * size);
        baseline -= step;
    }
    return {{leftOf(widest), top - height}, {leftOf(widest) + widest, top}};
}

}  // namespace

TextLayout::TextLayout(const std::vector<Symbol>& symbols, const TextFormat& format, Vec2 box,
                       FontSource& fonts) {
    for (const Symbol& symbol : symbols) glyphs.push_back(Measure(symbol, format, fonts, missing));
    if (format.wrap) MarkBreaks(glyphs);

    std::vector<Line> lines;
    for (fontSize = format.fontSize;; fontSize -= shrinkStep) {
        lines = BreakLines(glyphs, format.wrap ? box.x / fontSize : INFINITY);
        overflows = !Fits(lines, format, fontSize, box);
        if (!overflows || fontSize - shrinkStep < format.minSize) break;
    }
    lineCount = static_cast<int>(lines.size());
    bounds = Place(lines, format, fontSize, box);
}

}  // namespace Ombrisel2
