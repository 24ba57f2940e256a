/*
 * Turns the top-level symbols of an SVG sheet into pictures, one raster image for each symbol.
 * DrawSheet parses the sheet, adds the palette's definitions to its root and passes the symbols in
 * turn to Draw, which reads their attributes and settles the size in pixels. Isolate then writes
 * out a document showing that one symbol, and Rasterize renders it into the drawing's image. All
 * symbols share one parsed document, which Isolate changes and partly restores, so they have to be
 * drawn one after another.
 */
#include "pack/art/SvgSheet.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "engine/base/Strings.h"
#include "pack/Command.h"

namespace Ombrisel2::Pack {
namespace {

// Pixels per unit of the view box, where neither the symbol nor its parent sets data-density.
constexpr float usualDensity = 3;
constexpr float largestSide = 2040;

/// An SVG source that can say on which line each element stands.
struct SvgFile {
    // The parser works on its own copy of the text, so `text` stays as it was read and LineAt can
    // count its line breaks.
    explicit SvgFile(const std::filesystem::path& path) : path(path), text(ReadSource(path)) {
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) throw SourceError(path, LineAt(result.offset), result.description());
    }

    int LineAt(ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
    }

    SourceError Error(const pugi::xml_node& node, std::string_view message) const {
        return {path, LineAt(node.offset_debug()), message};
    }

    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
};

// A missing attribute reads as an empty string, which has no words, and so fails like a wrong
// count does.
Vec4 FourNumbers(const SvgFile& svg, const pugi::xml_node& symbol, const char* attribute) {
    const std::vector<std::string_view> words = Words(symbol.attribute(attribute).value());
    Vec4 numbers;
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> number = words.size() == 4 ? ParseFloat(words[i]) : std::nullopt;
        if (!number) throw svg.Error(symbol, fmt::format("{} needs four numbers", attribute));
        numbers[i] = *number;
    }
    return numbers;
}

// Removing first makes this work whether or not the attribute exists, and leaves no second one of
// the same name.
void Set(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// The whole sheet as a document that shows this one symbol.
std::string Isolate(SvgFile& svg, const pugi::xml_node& symbol, const Image& image) {
    // The root is kept with all its children, because the symbol may refer to definitions or other
    // symbols. A <symbol> is not rendered by itself, so the copy has to become a <g> to show.
    pugi::xml_node root = svg.document.document_element();
    Set(root, "viewBox", symbol.attribute("viewBox").value());
    Set(root, "width", std::to_string(image.width));
    Set(root, "height", std::to_string(image.height));
    // Rounding can give the image a slightly different shape than the view box: 10.1 by 20 units
    // at density 3 become 30 by 60 pixels. "none" stretches the box over the whole image instead
    // of leaving a margin.
    Set(root, "preserveAspectRatio", "none");
    pugi::xml_node shown = root.append_copy(symbol);
    shown.set_name("g");
    std::ostringstream text;
    svg.document.save(text, "", pugi::format_raw);
    // Without this the next symbol would be drawn together with this one. The root's attributes
    // can stay, since the next call sets them again.
    root.remove_child(shown);
    return std::move(text).str();
}

/// Gives the library's complaint, if it has one.
std::optional<std::string> Rasterize(const std::string& document, Image& image) {
    GError* error = nullptr;
    if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                       document.size(), &error)) {
        // The surface draws straight into the image's own pixels, four bytes each with no padding
        // between rows, so the image must keep its buffer until the surface is destroyed.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            image.pixels.front().data(), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
        cairo_t* context = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(image.width),
                                     static_cast<double>(image.height)};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    if (!error) return std::nullopt;
    // The message belongs to the error, so it is copied before the error is freed. A failure to
    // parse and a failure to render both arrive here.
    std::string complaint = error->message;
    g_error_free(error);
    return complaint;
}

Drawing Draw(SvgFile& svg, const pugi::xml_node& symbol) {
    Drawing drawing{.names = {symbol.attribute("id").value()}, .line = svg.LineAt(symbol.offset_debug())};
    if (drawing.names.front().empty()) throw svg.Error(symbol, "a symbol needs an id");
    for (const std::string_view alias : Words(symbol.attribute("data-alias").value()))
        drawing.names.emplace_back(alias);

    const Vec4 box = FourNumbers(svg, symbol, "viewBox");
    // The attribute holds a corner and a size, the Rect two corners: "10 20 30 40" becomes (10,
    // 20) to (40, 60).
    drawing.viewBox = {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
    if (symbol.attribute("data-slice")) drawing.slice = FourNumbers(svg, symbol, "data-slice");

    // The symbol's own density goes before its parent's, and that before the usual one. A box of
    // 24 by 16 units at density 3 gives 72 by 48 pixels.
    const float density = symbol.attribute("data-density")
                              .as_float(symbol.parent().attribute("data-density").as_float(usualDensity));
    const Vec2 size = glm::round(drawing.viewBox.Size() * density);
    // Also stops a box with a zero or negative side, before an image is made of it.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largestSide) {
        throw svg.Error(symbol, fmt::format("a sprite cannot be {} by {} pixels", size.x, size.y));
    }
    // The image needs its size before Isolate runs, which writes that size into the document.
    drawing.image = Image(static_cast<int>(size.x), static_cast<int>(size.y));
    if (const auto complaint = Rasterize(Isolate(svg, symbol, drawing.image), drawing.image)) {
        throw svg.Error(symbol, *complaint);
    }
    return drawing;
}

}  // namespace

std::vector<Drawing> DrawSheet(const std::filesystem::path& file, const std::filesystem::path& palette) {
    SvgFile svg(file);
    pugi::xml_node root = svg.document.document_element();
    // Listed before anything is added to the root, so that the loop below is not disturbed by the
    // copies that Isolate appends and removes.
    const std::vector<pugi::xml_node> symbols(root.children("symbol").begin(), root.children("symbol").end());
    if (symbols.empty()) throw svg.Error(root, "a sheet needs at least one <symbol>");
    // The copy is deep, so the palette's document may go at the end of this statement. A palette
    // without <defs> adds nothing.
    root.append_copy(SvgFile(palette).document.document_element().child("defs"));

    std::vector<Drawing> drawings;
    drawings.reserve(symbols.size());
    for (const pugi::xml_node& symbol : symbols) drawings.push_back(Draw(svg, symbol));
    return drawings;
}

}  // namespace Ombrisel2::Pack
