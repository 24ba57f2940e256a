#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>
#include <tuple>

#include <linebreak.h>

#include "engine/render/SpriteAtlas.h"

namespace Ombrisel2 {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float shrinkStep = 0.5f;
/// How far below the middle of a line its baseline lies, as a share of the font size.
constexpr float baselineDrop = 0.35f;
constexpr float iconHeight = 1.2f;
/// The first Chinese or Japanese character, or mark, in Unicode.
constexpr char32_t firstIdeographic = 0x2E80;
/// The line-breaking library allows a break before these, but no Japanese line begins with one.
constexpr std::u32string_view neverFirst = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー〜～";
/// A line broken at a phrase must still be this share of the room wide, or it breaks inside a word after all.
constexpr float phraseShare = 1.0f / 3;

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}
bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}
bool IsKanji(char32_t code) {
    return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) || code == U'々';
}
/// A figure or a Latin word, such as HP, which reads as one word with the kana that follow it.
bool IsAlphanumeric(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９') ||
           (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

/// Whether a Japanese line would split a word between these two characters. Japanese sets no spaces, so a
/// phrase is taken to end where kana give way to a kanji, a katakana word or a figure: the particle closes
/// the phrase, and kanji with their kana endings, katakana words and figures hold together. The polite お and
/// ご before a kanji belong to the word that they begin.
bool SplitsJapaneseWord(char32_t before, char32_t after, char32_t next) {
    const auto isLetter = [](char32_t code) {
        return IsHiragana(code) || IsKatakana(code) || IsKanji(code) || IsAlphanumeric(code);
    };
    const auto isPolite = [](char32_t code) { return code == U'お' || code == U'ご'; };
    if (!isLetter(before) || !isLetter(after)) return false;
    if (isPolite(before) && IsKanji(after)) return true;
    if (isPolite(after) && IsKanji(next)) return !IsHiragana(before);
    return !(IsHiragana(before) && (IsKanji(after) || IsKatakana(after) || IsAlphanumeric(after)));
}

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

/// Japanese and Chinese set an ellipsis or a long dash mid-height and a full square wide, where the Latin
/// face sets it on the baseline; among such characters it takes the face of their script.
void SetEastAsianMarks(std::vector<Glyph>& glyphs, const TextFormat& format, FontSource& fonts) {
    constexpr std::u32string_view marks = U"…‥―—";
    const auto isMark = [&](const Glyph& glyph) { return marks.find(glyph.symbol.code) != marks.npos; };
    const auto isEastAsian = [&](const Glyph& glyph) {
        return !glyph.symbol.icon && glyph.symbol.code >= firstIdeographic;
    };
    const Face face{format.font, format.script};
    for (size_t i = 0; i < glyphs.size();) {
        size_t end = i;
        while (end < glyphs.size() && isMark(glyphs[end])) ++end;
        if (end == i) {
            ++i;
            continue;
        }
        const bool amongEastAsian =
            (i > 0 && isEastAsian(glyphs[i - 1])) || (end < glyphs.size() && isEastAsian(glyphs[end]));
        for (; i < end; ++i) {
            if (!amongEastAsian) continue;
            if (const std::optional<float> advance = fonts.Advance(face, glyphs[i].symbol.code)) {
                glyphs[i].face = face;
                glyphs[i].advance = *advance;
            }
        }
    }
}

void MarkBreaks(std::vector<Glyph>& glyphs, Script script) {
    std::vector<utf32_t> codes;
    for (const Glyph& glyph : glyphs) codes.push_back(glyph.symbol.code);
    std::vector<char> breaks(codes.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        glyphs[i].mayEndLine =
            breaks[i] == LINEBREAK_ALLOWBREAK && neverFirst.find(codes[i + 1]) == neverFirst.npos;
        glyphs[i].endsPhrase =
            glyphs[i].mayEndLine &&
            !(script == Script::Japanese &&
              SplitsJapaneseWord(codes[i], codes[i + 1], i + 2 < codes.size() ? codes[i + 2] : 0));
    }
}

/// How many glyphs go on the next line. With `byPhrase` it ends at a phrase where one ends far enough along.
/// A word that is wider than a whole line is cut.
size_t NextLineLength(std::span<const Glyph> glyphs, float room, bool byPhrase) {
    float width = 0;
    size_t lastBreak = 0;
    size_t lastPhrase = 0;
    float phraseWidth = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].symbol.code;
        if (code == U'\n') return i + 1;
        width += glyphs[i].advance;
        if (width > room && code != U' ' && i > 0) {
            if (byPhrase && lastPhrase > 0 && phraseWidth >= phraseShare * room) return lastPhrase;
            return lastBreak > 0 ? lastBreak : i;
        }
        if (glyphs[i].mayEndLine) lastBreak = i + 1;
        if (glyphs[i].endsPhrase) std::tie(lastPhrase, phraseWidth) = std::pair(i + 1, width);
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
size_t NextLineLengthWithoutStray(std::span<const Glyph> glyphs, float room, bool byPhrase) {
    const size_t length = NextLineLength(glyphs, room, byPhrase);
    if (length == 0 || length >= glyphs.size() || glyphs[length - 1].symbol.code == U'\n') return length;
    const std::span<const Glyph> rest = glyphs.subspan(length);
    const size_t tail = ParagraphLength(rest);
    if (NextLineLength(rest, room, byPhrase) < tail || !IsStray(rest.first(tail))) return length;
    for (size_t shorter = length - 1; shorter > length / 2; --shorter) {
        if (!glyphs[shorter - 1].mayEndLine) continue;
        const std::span<const Glyph> moved = glyphs.subspan(shorter);
        return NextLineLength(moved, room, byPhrase) >= ParagraphLength(moved) ? shorter : length;
    }
    return length;
}

std::vector<Line> BreakLines(std::span<Glyph> glyphs, float room, bool byPhrase) {
    std::vector<Line> lines;
    while (!glyphs.empty()) {
        Line& line =
            lines.emplace_back(glyphs.first(NextLineLengthWithoutStray(glyphs, room, byPhrase)), 0.0f);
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
    if (format.script != Script::Latin) SetEastAsianMarks(glyphs, format, fonts);
    if (format.wrap) MarkBreaks(glyphs, format.script);

    // Breaking at phrases may take a line more; where that line does not fit, a word is split before the text
    // shrinks.
    std::vector<Line> lines;
    for (fontSize = format.fontSize;; fontSize -= shrinkStep) {
        const float room = format.wrap ? box.x / fontSize : INFINITY;
        lines = BreakLines(glyphs, room, true);
        overflows = !Fits(lines, format, fontSize, box);
        if (overflows) {
            lines = BreakLines(glyphs, room, false);
            overflows = !Fits(lines, format, fontSize, box);
        }
        if (!overflows || fontSize - shrinkStep < format.minSize) break;
    }
    lineCount = static_cast<int>(lines.size());
    bounds = Place(lines, format, fontSize, box);
}

}  // namespace Ombrisel2
