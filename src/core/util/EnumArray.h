#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace Ombrisel2 {

/// The number behind a member of an enumeration.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

/// An array with one entry for each member of an enumeration below its `Max`.
template <class Enum, class T = int, size_t size = static_cast<size_t>(Enum::Max)>
struct EnumArray : std::array<T, size> {
    using std::array<T, size>::operator[];
    constexpr T& operator[](Enum index) { return (*this)[static_cast<size_t>(index)]; }
    constexpr const T& operator[](Enum index) const { return (*this)[static_cast<size_t>(index)]; }
};

}  // namespace Ombrisel2
