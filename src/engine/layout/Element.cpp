/*
 * Loads a layout's XML into a tree of elements and reports what is wrong with it by file and line.
 * `Load` and `FindFault` share `Parse`, but only `Load` logs the fault and builds the tree. `Take`
 * marks each attribute that is read, so `ReportUnknownAttributes` must run after all the reading.
 * Faults passed to `Fail` go to the log, and the first one also goes to the innermost
 * `FaultWatch`, which can throw it later.
 */
#include "engine/layout/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

// The top of a stack of watches that are linked through `outer`; null when none is active.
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
    // `child_value` gives only the first piece of text directly inside the element, not text that
    // follows a child.
    Element element{.tag = xml.name(), .text = xml.child_value(), .file = file};
    // The line is taken before the children are converted, which keeps the offsets rising as
    // `LineCounter` needs.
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
        // The root has depth 0, so 64 levels pass and an element on the 65th is returned.
        if (node.type() == pugi::node_element && depth >= deepestElement) return node;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs to the nearest node with a sibling still to visit. Past the document itself the
        // node becomes null, which ends the walk.
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node) node = node.next_sibling();
    }
    return {};
}

/// Reads and parses a resource's XML into `document`, keeping its text in `source`; gives why it cannot,
/// with the file and line, when it cannot.
std::optional<ResourceFault> Parse(std::string_view resourcePath, pugi::xml_document& document,
                                   std::string& source) {
    const std::string file = fmt::format("{}.xml", resourcePath);
    std::optional<std::string> bytes = Resources::Load(file);
    if (!bytes) return ResourceFault(file, 0, "not found");
    // Handed to the caller because `Load` counts lines in this text again while it converts.
    source = *std::move(bytes);
    if (const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size()); !result)
        return ResourceFault(file, LineCounter(source).LineAt(result.offset), result.description());
    // This has to come before `Convert`, which recurses once for each level.
    if (const pugi::xml_node deep = TooDeep(document)) {
        return ResourceFault(file, LineCounter(source).LineAt(deep.offset_debug()),
                             fmt::format("elements nest more than {} deep", deepestElement));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Element> Element::Load(std::string_view resourcePath) {
    pugi::xml_document document;
    std::string source;
    if (const std::optional<ResourceFault> fault = Parse(resourcePath, document, source)) {
        Log::Error("{}", fault->what());
        return std::nullopt;
    }
    LineCounter lines(source);
    // There is a root element here, since pugixml reports a document without one as a parse error.
    return Convert(document.document_element(), fmt::format("{}.xml", resourcePath), lines);
}

std::optional<ResourceFault> Element::FindFault(std::string_view resourcePath) {
    pugi::xml_document document;
    std::string source;
    return Parse(resourcePath, document, source);
}

const std::string* Element::Take(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return nullptr;
    // The mark stays even if the value then fails to parse, so a wrong value is not also reported
    // as an unknown attribute. The pointer returned is valid only until `Set` or `Remove` changes
    // the list.
    found->taken = true;
    return &found->value;
}

void Element::Set(const std::string& name, const std::string& value) {
    // Removing first keeps one entry for each name; `Take` would otherwise find the older one.
    Remove(name);
    attributes.push_back({name, value});
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void Element::Fail(std::string_view message) const {
    Log::Error("{}:{}: {}", file, line, message);
    // Later faults are only logged, and outer watches do not learn of this one.
    if (innermostWatch && !innermostWatch->first)
        innermostWatch->first.emplace(file, line, std::string(message));
}

void Element::ReportUnknownAttributes() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.taken) Fail(fmt::format("<{}> has no attribute '{}'", tag, attribute.name));
    }
    // Goes through the whole tree, so the children must have been read by now too.
    for (const Element& child : children) child.ReportUnknownAttributes();
}

FaultWatch::FaultWatch() : outer(std::exchange(innermostWatch, this)) {}

FaultWatch::~FaultWatch() {
    // Correct only when watches end in the reverse order of their making, as local variables do.
    innermostWatch = outer;
}

void FaultWatch::Tell(const ResourceFault& fault) {
    // Takes a fault found elsewhere under the same rule, first one only, but does not log it.
    if (innermostWatch && !innermostWatch->first) innermostWatch->first.emplace(fault);
}

void FaultWatch::ThrowIfAny() const {
    // Throws a copy, so the fault outlives the watch while the stack unwinds.
    if (first) throw *first;
}

}  // namespace Ombrisel2
