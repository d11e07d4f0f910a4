#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>
#include <type_traits>

// The one name table of an enum class whose values run 0, 1, 2, ... in the order of the names.
// Names are what the save file, traces, replays and the wire carry; inside, the game
// compares the enum, so a misspelt name cannot compile.
template <class E, std::size_t N>
struct EnumNames {
    static_assert(std::is_enum_v<E>);
    std::array<std::string_view, N> names;

    constexpr std::string_view operator()(E e) const {
        const auto i = static_cast<std::size_t>(e);
        return i < N ? names[i] : std::string_view{};
    }
    // The value with this name, nothing for a name the table does not have.
    constexpr std::optional<E> find(std::string_view name) const {
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }
};

// Writes a named enum by its name, so test failures and developer errors read as words.
template <class E>
    requires std::is_enum_v<E> && requires(E e) { name_of(e); }
std::ostream& operator<<(std::ostream& os, E e) {
    return os << name_of(e);
}

// The name of a value that may be absent, "" for none: how the save and the wire write nothing.
template <class E>
    requires std::is_enum_v<E> && requires(E e) { name_of(e); }
constexpr std::string_view name_or_none(std::optional<E> e) {
    return e ? name_of(*e) : std::string_view{};
}
