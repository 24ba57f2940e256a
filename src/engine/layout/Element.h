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
    /// What a reader has parsed from it, kept for the next copy of the template.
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

private:
    friend struct Element;

    FaultWatch* outer;
    std::optional<ResourceFault> first;
};

}  // namespace Ombrisel2
