/*
 * Turns a template's XML into one tree in which no include is left. LoadExpanded takes a copy of
 * the parsed root and fills in the default parameters. Expand then replaces includes, inner ones
 * first, by laying what each include still carries over the root that it names. Parsed files are
 * kept in one map, so the editing is done on copies.
 */
#include "engine/layout/Includes.h"

#include <map>

#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"

namespace Ombrisel2 {
namespace {

using Parameters = std::map<std::string, std::string>;

/// Deeper than this, a template is taken to include itself.
constexpr int deepestInclude = 16;

// Keeps failed loads as well, so a missing resource is looked for, and its reason logged, once for
// as long as the map lives.
RunStatic<std::map<std::string, std::optional<Element>, std::less<>>> sources;

// Gives a copy, because callers strip parameters and override attributes in the tree that they
// get.
std::optional<Element> Source(std::string_view path) {
    auto found = sources->find(path);
    if (found == sources->end()) found = sources->emplace(path, Element::Load(path)).first;
    return found->second;
}

void Substitute(Element& element, const Parameters& parameters) {
    const auto fill = [&](std::string& text) {
        if (text.find("${") == text.npos) return;
        for (const auto& [name, value] : parameters) text = ReplaceAll(text, "${" + name + "}", value);
        if (text.find("${") != text.npos) element.Fail("unknown parameter in \"" + text + "\"");
    };
    fill(element.text);
    for (Element::Attribute& attribute : element.attributes) fill(attribute.value);
    // An empty value counts as an attribute that was not written: with `p` empty, `at="${p}"`
    // leaves `at` unset.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
    for (Element& child : element.children) Substitute(child, parameters);
}

/// Removes the root's `<param>` children, and the attributes of `include` that give them values.
Parameters TakeParameters(Element& root, Element& include) {
    Parameters parameters;
    for (const Element& child : root.children) {
        const std::string* name = child.tag == "param" ? child.Take("name") : nullptr;
        if (!name) continue;
        const std::string* value = include.Take(*name);
        if (!value) value = child.Take("default");
        parameters[*name] = value ? *value : "";
        // Otherwise Override would lay the parameter's value on the root as an attribute. It goes
        // after the copy above, since `value` may point into it.
        include.Remove(*name);
    }
    std::erase_if(root.children, [](const Element& child) { return child.tag == "param"; });
    return parameters;
}

/// Lays what is left of an include over the root that it names.
void Override(Element& root, Element include) {
    // The root's anchor belongs to the root's own placing; an anchor that the include gives is set
    // again below.
    if (include.Take("box") || include.Take("at")) root.Remove("anchor");
    // A node reads `at` and `size` after `box`, so the root's own would win over the include's
    // box.
    if (include.Take("box")) {
        root.Remove("at");
        root.Remove("size");
    }
    for (const Element::Attribute& attribute : include.attributes) root.Set(attribute.name, attribute.value);
    std::ranges::move(include.children, std::back_inserter(root.children));
    root.file = include.file;
    root.line = include.line;
}

void Expand(Element& element, int depth) {
    for (Element& child : element.children) Expand(child, depth);
    // Where the `src` that is followed was written: a template that is only an include names the next itself.
    Element written{.tag = "include", .file = element.file, .line = element.line};
    while (element.tag == "include") {
        const std::string* path = element.Take("src");
        // Depth starts at 0 and counts along one chain only, so 15 nested includes load and the
        // sixteenth fails.
        std::optional<Element> root = path && ++depth < deepestInclude ? Source(*path) : std::nullopt;
        if (!root) {
            written.Fail("cannot include \"" + (path ? *path : "") + "\"");
            element = {.tag = "node"};
            return;
        }
        element.Remove("src");
        // Parameters go in before the children expand, because an include among them may use one
        // in its `src` or pass it on.
        Substitute(*root, TakeParameters(*root, element));
        for (Element& child : root->children) Expand(child, depth);
        written.file = root->file;
        written.line = root->line;
        Override(*root, std::move(element));
        element = *std::move(root);
    }
}

}  // namespace

std::optional<Element> LoadExpanded(std::string_view templatePath) {
    std::optional<Element> root = Source(templatePath);
    if (!root) return std::nullopt;
    Element nothingGiven;
    Substitute(*root, TakeParameters(*root, nothingGiven));
    Expand(*root, 0);
    return root;
}

}  // namespace Ombrisel2
