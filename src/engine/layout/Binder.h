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
/// Reads each field from the attribute of its own name: `READ_FIELDS(binder, image, color);`. A number takes
/// a range, so it is read by itself: `binder.Read(time, "time", Range{0, 60});`.
#define READ_FIELDS(binder, ...) (binder).ReadAll(#__VA_ARGS__, __VA_ARGS__)

namespace Ombrisel2 {

struct SpriteInfo;

/// The values that a number in a layout may take, both ends included: what the code that uses it can bear,
/// in time, memory and sense. Every number that a layout gives is read with one.
struct Range {
    float least, most;
};

/// The ranges that many attributes share.
namespace Bounds {
/// Units from a parent, in layouts of a 360 by 640 screen: a few screens either way.
inline constexpr Range place{-2048, 2048};
/// Widths, heights and margins in units.
inline constexpr Range length{0, 2048};
/// A length that may be negative, measured from the far edge or against the usual way.
inline constexpr Range signedLength = place;
/// The length of an animation or a wait, in seconds.
inline constexpr Range seconds{0, 120};
inline constexpr Range degrees{-720, 720};
/// An opacity or a part of a whole.
inline constexpr Range share{0, 1};
/// A scale, negative where it mirrors.
inline constexpr Range factor{-16, 16};
/// A drawing order among siblings.
inline constexpr Range depth{-10000, 10000};
/// How many cells a screen lays out for rows of the data at most.
inline constexpr Range slots{0, 64};
inline constexpr Range tweenGroup{0, 99};
/// The number of a text in the text table.
inline constexpr Range textId{0, 9'999'999};
}  // namespace Bounds

/// Whether a list of numbers may be written as one number that stands for all of them, as a scale may.
enum class Short { No, OneForAll };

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
    /// A number outside `range`, and a list with another count of numbers, fails as text that is not a
    /// number does.
    bool Read(int& value, std::string_view name, Range range) const;
    bool Read(float& value, std::string_view name, Range range) const;
    /// Each of the numbers lies in `range`.
    bool Read(Vec2& value, std::string_view name, Range range, Short form = Short::No) const;
    /// "x y" or "x y z"; a missing z is 0.
    bool Read(Vec3& value, std::string_view name, Range range) const;
    bool Read(Vec4& value, std::string_view name, Range range) const;
    // A number read without its range does not compile.
    bool Read(int& value, std::string_view name) const = delete;
    bool Read(float& value, std::string_view name) const = delete;
    bool Read(Vec2& value, std::string_view name) const = delete;
    bool Read(Vec3& value, std::string_view name) const = delete;
    bool Read(Vec4& value, std::string_view name) const = delete;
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
    /// Reads `least` to `most` numbers, each in `range`; gives how many, or 0 when the attribute is absent
    /// or wrong.
    int ReadNumbers(Vec4& numbers, std::string_view name, Range range, int least, int most) const;
    std::optional<int> ReadChoice(std::string_view name,
                                  std::initializer_list<std::string_view> choices) const;
    template <class T>
    bool ReadWith(T& value, std::string_view name, auto kind, auto parse) const;

    Node* node;
};

}  // namespace Ombrisel2
