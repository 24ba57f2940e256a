#include "engine/layout/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

FaultWatch* innermostWatch = nullptr;

/// Turns offsets into a text, given in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(size_t offset) {
        for (; counted < std::min(offset, text.size()); ++counted) line += text[counted] == '\n';
        return line;
    }

private:
    std::string_view text;
    size_t counted = 0;
    int line = 1;
};

Element Convert(const pugi::xml_node& xml, const std::string& file, LineCounter& lines) {
    Element element{.tag = xml.name(), .text = xml.child_value(), .file = file};
    element.line = lines.LineAt(xml.offset_debug());
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : xml.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
    }
    return element;
}

/// No layout comes near this; far deeper, the tree's readers, which recurse, would run out of stack.
constexpr int deepestElement = 64;

/// The first element that lies deeper than `deepestElement`, or an empty node. Walks without recursion.
pugi::xml_node TooDeep(const pugi::xml_document& document) {
    int depth = 0;
    for (pugi::xml_node node = document.first_child(); node;) {
        if (node.type() == pugi::node_element && depth >= deepestElement) return node;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return {};
}

/// Reads and parses a resource's XML; logs why not, with the file and line, when it cannot.
std::optional<std::string> Parse(std::string_view resourcePath, pugi::xml_document& document) {
    const std::string file = fmt::format("{}.xml", resourcePath);
    std::optional<std::string> source = Resources::Load(file);
    if (!source) {
        Log::Error("Not found resource {}", resourcePath);
        return std::nullopt;
    }
    if (const pugi::xml_parse_result result = document.load_buffer(source->data(), source->size()); !result) {
        Log::Error("{}:{}: {}", file, LineCounter(*source).LineAt(result.offset), result.description());
        return std::nullopt;
    }
    if (const pugi::xml_node deep = TooDeep(document)) {
        Log::Error("{}:{}: elements nest more than {} deep", file,
                   LineCounter(*source).LineAt(deep.offset_debug()), deepestElement);
        return std::nullopt;
    }
    return source;
}

}  // namespace

std::optional<Element> Element::Load(std::string_view resourcePath) {
    pugi::xml_document document;
    const std::optional<std::string> source = Parse(resourcePath, document);
    if (!source) return std::nullopt;
    LineCounter lines(*source);
    return Convert(document.document_element(), fmt::format("{}.xml", resourcePath), lines);
}

bool Element::Readable(std::string_view resourcePath) {
    pugi::xml_document document;
    return Parse(resourcePath, document).has_value();
}

const std::string* Element::Take(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return nullptr;
    found->taken = true;
    return &found->value;
}

void Element::Set(const std::string& name, const std::string& value) {
    Remove(name);
    attributes.push_back({name, value});
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void Element::Fail(std::string_view message) const {
    Log::Error("{}:{}: {}", file, line, message);
    if (innermostWatch && !innermostWatch->first)
        innermostWatch->first.emplace(file, line, std::string(message));
}

void Element::ReportUnknownAttributes() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.taken) Fail(fmt::format("<{}> has no attribute '{}'", tag, attribute.name));
    }
    for (const Element& child : children) child.ReportUnknownAttributes();
}

FaultWatch::FaultWatch() : outer(std::exchange(innermostWatch, this)) {}

FaultWatch::~FaultWatch() {
    innermostWatch = outer;
}

void FaultWatch::ThrowIfAny() const {
    if (first) throw *first;
}

}  // namespace Ombrisel2
