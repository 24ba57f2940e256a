#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ResourceFault.h"

namespace Ombrisel2 {

/// One element of an XML resource, with the place that it came from.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        /// Set by `Take`, so that an attribute which nothing reads can be reported.
        mutable bool taken = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    std::string file;
    int line = 0;
    /// What a reader has parsed from it, kept for the next copy of the template by `ParseOnce`.
    mutable std::any parsed;

    /// The root element of a resource; nothing, with the reason logged, when it is missing or malformed.
    static std::optional<Element> Load(std::string_view resourcePath);
    /// Why `Load` would give nothing, or nothing when it would give an element. Logs nothing.
    static std::optional<ResourceFault> FindFault(std::string_view resourcePath);

    /// The value of an attribute, or null.
    const std::string* Take(std::string_view name) const;
    void Set(const std::string& name, const std::string& value);
    void Remove(std::string_view name);

    /// Logs an error with the file and line, and tells the innermost `FaultWatch`.
    void Fail(std::string_view message) const;
    /// Fails for each attribute that was never taken, here and below.
    void ReportUnknownAttributes() const;
};

/// Keeps the first fault that an `Element` reports while it lives, so that a template which is built for the
/// game can be refused whole rather than used with a part missing. Watches nest; only the innermost keeps.
class FaultWatch {
public:
    FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;
    ~FaultWatch();

    /// Throws the first fault, if there was one.
    void ThrowIfAny() const;
    const std::optional<ResourceFault>& First() const { return first; }
    /// Gives the innermost watch a fault met before, as `Element::Fail` would, but logs nothing: the line
    /// was told when the fault was met.
    static void Tell(const ResourceFault& fault);

private:
    friend struct Element;

    FaultWatch* outer;
    std::optional<ResourceFault> first;
};

/// What `make` parses from an element, built for the first copy of its template and kept in `parsed` for
/// the next, with the first fault met while building it: each later copy is given that fault again, so a
/// template is refused at every copy as at the first, not built from a parse that lacks the bad part.
template <class T>
struct KeptParse {
    T value;
    std::optional<ResourceFault> fault;
};

template <class T, class Make>
const T& ParseOnce(const Element& element, Make make) {
    // Of `T` alone, so that every reader of the same kind finds what another kept.
    using Kept = KeptParse<T>;
    if (!element.parsed.has_value()) {
        const FaultWatch watch;
        T value = make();
        element.parsed.emplace<Kept>(Kept{std::move(value), watch.First()});
    }
    const Kept& kept = std::any_cast<const Kept&>(element.parsed);
    if (kept.fault) FaultWatch::Tell(*kept.fault);
    return kept.value;
}

}  // namespace Ombrisel2
