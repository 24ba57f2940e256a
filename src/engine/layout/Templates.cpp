/*
 * Builds trees of nodes and components from expanded templates. Load expands each path once and
 * keeps the tree with its first fault. A Builder then makes the nodes from it and binds most
 * components in a second pass. Instantiate and InstantiateCopy watch the build, throw the first
 * fault, and wake the new tree only when there was none. Check builds without waking, and
 * FindUnreadable only parses files. Nodes point back into the kept trees, so those must outlive
 * them.
 */
#include "engine/layout/Templates.h"

#include <map>
#include <set>

#include "engine/anim/Particles.h"
#include "engine/anim/SpriteAnim.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Includes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrigger.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrames.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Typewriter.h"

namespace Ombrisel2 {
namespace {

/// The XML files that the build put into a resource folder, one path a line.
constexpr const char* shippedList = "XmlFiles.list";

std::map<std::string, Templates::Factory, std::less<>> factories;
std::map<std::string, std::string> shorthands;
/// A template as expanded, and the first fault met on the way, which every copy of it is refused with.
struct Expansion {
    std::optional<Element> root;
    std::optional<ResourceFault> fault;
};

// Nodes and pending components hold the addresses of elements in here. A map does not move its
// entries when others are added, which keeps those addresses good.
RunStatic<std::map<std::string, Expansion, std::less<>>> expanded;

const Expansion& Load(std::string_view path) {
    auto found = expanded->find(path);
    if (found == expanded->end()) {
        // Being the innermost, this watch keeps the fault from any outer one, so a caller that
        // must refuse the template has to look at `fault` itself. Failures are kept too and are
        // not tried again.
        const FaultWatch watch;
        std::optional<Element> root = LoadExpanded(path);
        found = expanded->emplace(path, Expansion{std::move(root), watch.First()}).first;
    }
    return found->second;
}

/// One axis of a `box`: its centre from the parent's centre, along the direction in which it is measured,
/// and its length.
struct Span {
    float center, length;
};

// A length of zero or less is counted back from the far edge: start 10 and length -20 in a parent
// of 100 give 70, which leaves 20 free at the end.
Span Measure(float start, float length, float parentLength, bool centered, bool fromFarEdge) {
    if (length <= 0) length += parentLength - start;
    if (centered) return {start, length};
    // Start 10 and length 30 in a parent of 100 put the centre at 10 + (30 - 100) / 2 = -25, or at
    // 25 when measured from the far edge.
    const float center = start + (length - parentLength) / 2;
    return {fromFarEdge ? -center : center, length};
}

void ReadBox(const Binder& binder, Node& node) {
    std::string anchor;
    binder.Read(anchor, "anchor");
    Vec4 box;
    if (!binder.Read(box, "box", Bounds::place)) return;
    // The anchor is searched for words, so "bottom right" sets both axes and their order does not
    // matter. An axis with no word is measured from the left or the top.
    const auto has = [&](const char* word) { return anchor.find(word) != anchor.npos; };
    // Until it is overwritten below, the node's size stands for the parent's, so both axes are
    // measured before either result is stored.
    const Span x = Measure(box[0], box[2], node.size.x, has("center"), has("right"));
    const Span y = Measure(box[1], box[3], node.size.y, has("middle"), has("bottom"));
    // A box measures downwards and a position upwards, hence the sign.
    node.position = {x.center, -y.center, 0};
    node.size = {x.length, y.length};
}

/// Builds one copy of a template. Components bind last, when all that they may name exists.
class Builder {
public:
    Node* Build(const Element& element, Node* parent) {
        Node* root = BuildNode(element, parent);
        // Binds in the order in which the components were attached.
        for (const auto& [component, source] : unbound) Bind(component, *source);
        return root;
    }

private:
    static void Bind(Component* component, const Element& element) {
        Binder binder(element, component->node());
        component->Bind(binder);
    }

    Node* BuildNode(const Element& element, Node* parent) {
        Node* node = parent->AddChild();
        // InstantiateCopy builds a further copy from this element.
        node->source = &element;
        // Comes before the children, whose boxes depend on this node's size.
        ReadNodeAttributes(element, *node);
        // A sprite binds at once, because it may decide the box that its children are laid out in.
        if (element.tag == "sprite") {
            Bind(node->Attach(std::make_unique<Sprite>()), element);
        } else if (element.tag == "label") {
            Add(node, std::make_unique<Label>(), element);
        } else if (element.tag != "node") {
            element.Fail("unknown element <" + element.tag + ">");
        }
        for (const auto& [attribute, component] : shorthands) {
            // The component is given the node's own element, so it reads its settings from the
            // same attributes as the node.
            if (element.Take(attribute)) AddRegistered(node, component, element);
        }
        for (const Element& child : element.children) BuildChild(child, element, node);
        return node;
    }

    static void ReadNodeAttributes(const Element& element, Node& node) {
        const Binder binder(element, &node);
        ReadBox(binder, node);
        binder.Read(node.name, "name");
        // Read after the box, so `at` and `size` each replace their half of what the box gave.
        binder.Read(node.position, "at", Bounds::place);
        binder.Read(node.size, "size", Bounds::length);
        binder.Read(node.scale, "scale", Bounds::factor, Short::OneForAll);
        binder.Read(node.angle, "angle", Bounds::degrees);
        binder.Read(node.alpha, "alpha", Bounds::share);
        binder.Read(node.depth, "depth", Bounds::depth);
        binder.Read(node.clip, "clip");
        if (bool active; binder.Read(active, "active")) node.SetActive(active);
        if (bool tap; binder.Read(tap, "tap") && tap) node.Attach(std::make_unique<Collider>());
    }

    void BuildChild(const Element& child, const Element& parent, Node* node) {
        if (child.tag == "tween") {
            Add(node, std::make_unique<Tween>(), child);
        } else if (child.tag == "clip" || child.tag == "variant") {
            // One SpriteAnim serves all the clips and variants of a node. It is bound to the
            // parent element, from which it can reach each of them: three `<clip>` children still
            // make one component.
            if (!node->GetComponent<SpriteAnim>()) Add(node, std::make_unique<SpriteAnim>(), parent);
        } else if (std::isupper(static_cast<unsigned char>(child.tag.front()))) {
            // A capital first letter marks a component, and other tags that reach this point
            // become child nodes. The cast is needed because `std::isupper` is undefined for
            // negative values.
            AddRegistered(node, child.tag, child);
        } else {
            BuildNode(child, node);
        }
    }

    void AddRegistered(Node* node, const std::string& name, const Element& element) {
        const auto factory = factories.find(name);
        // The build goes on after this, so one pass can log several faults; the caller's watch
        // then refuses the template.
        if (factory == factories.end()) return element.Fail("unknown component <" + name + ">");
        Add(node, factory->second(), element);
    }

    void Add(Node* node, std::unique_ptr<Component> component, const Element& element) {
        // The node owns the component, and the list only borrows it and the element until Build
        // has bound them.
        unbound.emplace_back(node->Attach(std::move(component)), &element);
    }

    std::vector<std::pair<Component*, const Element*>> unbound;
};

// Gives a value only so that the static in Build can run it once, before the first template is
// built.
bool RegisterEngineComponents() {
    REGISTER_COMPONENTS(Camera, Collider, Grid, Particles, ScrollView, Slider, SpriteFrames, TextInput,
                        TweenTrigger, Typewriter);
    return true;
}

Node* Build(const Element& element, Node* parent) {
    [[maybe_unused]] static const bool once = RegisterEngineComponents();
    return Builder().Build(element, parent);
}

}  // namespace

Node* Instantiate(std::string_view path, Node* parent) {
    const Expansion& expansion = Load(path);
    if (!expansion.root) {
        const std::string file = std::string(path) + ".xml";
        throw ResourceFault(file, 0, Resources::Find(file) ? "cannot be read" : "not found");
    }
    // Thrown before any node is made.
    if (expansion.fault) throw *expansion.fault;
    const FaultWatch watch;
    Node* root = Build(*expansion.root, parent);
    // Checked before waking, so that no creation hook runs in a template that is refused.
    watch.ThrowIfAny();
    // "ui/shop/Row" names the root "Row". Without a slash, `npos + 1` wraps to 0 and the whole
    // path is the name.
    if (root->name.empty()) root->name = path.substr(path.rfind('/') + 1);
    root->WakeTree();
    // The creation hooks can report faults of their own.
    watch.ThrowIfAny();
    return root;
}

// Builds from the pattern's element, so what was changed on the pattern since does not carry over.
// The pattern must have come from a template, as its `source` is followed unchecked.
Node* InstantiateCopy(const Node* pattern, Node* parent) {
    const FaultWatch watch;
    Node* copy = Build(*pattern->source, parent);
    watch.ThrowIfAny();
    // The element may say `active="false"`, which the copy has just read again.
    copy->SetActive(true);
    copy->WakeTree();
    watch.ThrowIfAny();
    return copy;
}

void Templates::Register(std::string name, Factory factory) {
    factories[std::move(name)] = factory;
}

void Templates::RegisterEach(std::string_view commaSeparatedNames, std::initializer_list<Factory> list) {
    // Names and factories pair up by position and must be equal in number. A class name with a
    // comma in it would split in two and shift the pairs after it.
    const Factory* factory = list.begin();
    for (const std::string_view name : Split(commaSeparatedNames, ',')) {
        Register(std::string(Trim(name)), *factory++);
    }
}

void Templates::RegisterShorthand(std::string attribute, std::string component) {
    shorthands[std::move(attribute)] = std::move(component);
}

bool Templates::Exists(std::string_view path) {
    const auto found = expanded->find(path);
    // A path that was loaded before answers by whether it gave a root; any other only by whether
    // its file is found, without parsing it.
    return found != expanded->end() ? found->second.root.has_value()
                                    : Resources::Find(std::string(path) + ".xml").has_value();
}

void Templates::Check(std::string_view path) {
    const Expansion& expansion = Load(path);
    const Element* element = expansion.root ? &*expansion.root : nullptr;
    // The reason was logged when the load failed.
    if (!element) return;
    // Stands in for a parent of the screen's size and goes, with the tree built under it, on
    // return.
    Node holder;
    holder.size = screenSize;
    try {
        Build(*element, &holder);
    } catch (const ResourceFault& fault) {
        // A component that builds a template of its own refuses it whole; its faults are logged.
        return Log::Error("{}", fault.what());
    }
    // Runs after the build, since only reading an attribute marks it as taken.
    element->ReportUnknownAttributes();
}

std::vector<ResourceFault> Templates::FindUnreadable() {
    std::vector<ResourceFault> unreadable;
    const auto check = [&](std::optional<ResourceFault> fault) {
        if (!fault) return;
        Log::Record(Log::Level::Error, fault->what());
        unreadable.push_back(*std::move(fault));
    };
    std::set<std::string, std::less<>> seen;
    for (const std::filesystem::path& folder : Engine::Get().platform.resourceFolders) {
        // With an error code, a folder that cannot be opened ends its walk and does not throw.
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() != ".xml" || !entry->is_regular_file(error)) continue;
            // The first folder that has a file is the one that it is read from.
            std::string path = entry->path().lexically_relative(folder).replace_extension().generic_string();
            if (seen.insert(path).second) check(Element::FindFault(path));
        }
    }
    // A folder built with the game lists what it shipped; one made by hand, or by an older build, does not.
    for (const std::filesystem::path& folder : Engine::Get().platform.resourceFolders) {
        const std::optional<std::string> list = Files::Read(folder / shippedList);
        if (!list) continue;
        for (const std::string_view line : Split(*list, '\n')) {
            if (!line.ends_with(".xml")) continue;
            const std::string path(line.substr(0, line.size() - 4));
            // Every folder has been walked by now, so what is left here was met in none of them.
            if (!seen.insert(path).second) continue;
            // The walk does not enter a linked folder, through which the file may still be found.
            check(Resources::Find(line)
                      ? Element::FindFault(path)
                      : ResourceFault(std::string(line), 0, "not found, though the game ships it"));
        }
    }
    return unreadable;
}

}  // namespace Ombrisel2
