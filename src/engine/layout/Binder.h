#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

/// Binds each field to the descendant of its own name: `BIND_FIELDS(binder, yesButton, messageLabel);`.
#define BIND_FIELDS(binder, ...) (binder).BindAll(#__VA_ARGS__, __VA_ARGS__)
/// Reads each field from the attribute of its own name: `READ_FIELDS(binder, time, margin);`.
#define READ_FIELDS(binder, ...) (binder).ReadAll(#__VA_ARGS__, __VA_ARGS__)

namespace Ombrisel2 {

struct SpriteInfo;

/// The resource path of a template; reading one checks that it exists.
struct TemplatePath {
    std::string path;
};

/// Fills a component's fields from its element in a template and from the nodes below it. Every failure
/// is logged with the file and line.
class Binder {
public:
    Binder(const Element& element, Node* node) : element(element), node(node) {}

    /// Each `Read` leaves the value alone and gives false when the attribute is absent.
    bool Read(std::string& value, std::string_view name) const;
    bool Read(bool& value, std::string_view name) const;
    bool Read(int& value, std::string_view name) const;
    bool Read(float& value, std::string_view name) const;
    /// One number stands for both.
    bool Read(Vec2& value, std::string_view name) const;
    /// Missing numbers are 0.
    bool Read(Vec3& value, std::string_view name) const;
    bool Read(Vec4& value, std::string_view name) const;
    bool Read(Color& value, std::string_view name) const;
    bool Read(const SpriteInfo*& value, std::string_view name) const;
    bool Read(TemplatePath& value, std::string_view name) const;
    /// `choices` are the words for the values 0, 1, 2...
    template <class Enum>
    bool Read(Enum& value, std::string_view name, std::initializer_list<std::string_view> choices) const {
        const std::optional<int> index = ReadChoice(name, choices);
        if (index) value = static_cast<Enum>(*index);
        return index.has_value();
    }

    /// Binds to the nearest descendant of that name (or the node itself), or to the first `T` on or below
    /// it. An attribute of the field's name gives another node's name.
    template <class T>
    void Bind(Handle<T>& field, std::string_view name) const {
        if (!BindOptional(field, name)) Fail("nothing named '" + std::string(name) + "' fits that field");
    }
    template <class T>
    bool BindOptional(Handle<T>& field, std::string_view name) const {
        Node* found = FindNode(name);
        if constexpr (std::same_as<T, Node>) {
            field = found;
        } else {
            field = found ? found->GetComponentInChildren<T>() : nullptr;
        }
        return field != nullptr;
    }
    /// Binds to `name`0, `name`1 and so on.
    template <class T, size_t N>
    void Bind(std::array<Handle<T>, N>& fields, std::string_view name) const {
        for (size_t i = 0; i < N; ++i) Bind(fields[i], std::string(name) + std::to_string(i));
    }
    /// The same, for as many as there are, and at least one.
    template <class T>
    void Bind(std::vector<Handle<T>>& fields, std::string_view name) const {
        const auto numbered = [&] { return std::string(name) + std::to_string(fields.size()); };
        do {
            const std::string next = numbered();
            Bind(fields.emplace_back(), next);
        } while (FindNode(numbered()));
    }

    template <class... Fields>
    void BindAll(std::string_view names, Fields&... fields) const {
        const std::vector<std::string_view> list = Split(names, ',');
        auto name = list.begin();
        (Bind(fields, Trim(*name++)), ...);
    }
    template <class... Fields>
    void ReadAll(std::string_view names, Fields&... fields) const {
        const std::vector<std::string_view> list = Split(names, ',');
        auto name = list.begin();
        (Read(fields, Trim(*name++)), ...);
    }

    void Fail(std::string_view message) const { element.Fail(message); }

    const Element& element;

private:
    Node* FindNode(std::string_view name) const;
    /// How many numbers the attribute holds, at most `most`; 0 when it is absent or wrong.
    int ReadNumbers(Vec4& numbers, std::string_view name, size_t most) const;
    std::optional<int> ReadChoice(std::string_view name,
                                  std::initializer_list<std::string_view> choices) const;
    template <class T>
    bool ReadWith(T& value, std::string_view name, std::string_view kind, auto parse) const;

    Node* node;
};

}  // namespace Ombrisel2
