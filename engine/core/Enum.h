#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>

namespace engine::inline core {

/// An enum whose members are listed with BOOST_DESCRIBE_ENUM or BOOST_DEFINE_ENUM_CLASS, or that has a function
/// `EnumMembersOf(E)` beside it (for one too long for those macros).
template <class E>
concept NamedEnum =
    std::is_enum_v<E> && (boost::describe::has_describe_enumerators<E>::value || requires(E e) { EnumMembersOf(e); });

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// Every member with its name, in declared order.
template <NamedEnum E>
constexpr auto EnumMembers() {
    if constexpr (requires(E e) { EnumMembersOf(e); }) {
        return EnumMembersOf(E{});
    } else {
        return []<template <class...> class List, class... Members>(List<Members...>) {
            return std::array{EnumMember<E>{Members::value, Members::name}...};
        }(boost::describe::describe_enumerators<E>());
    }
}

template <NamedEnum E>
inline constexpr auto ENUM_MEMBERS = EnumMembers<E>();

/// The member's name, or nothing for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : ENUM_MEMBERS<E>) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : ENUM_MEMBERS<E>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

/// The member with this number, if there is one.
template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(long long number) {
    for (const auto& member : ENUM_MEMBERS<E>) {
        if (static_cast<long long>(member.value) == number) return member.value;
    }
    return std::nullopt;
}

namespace detail {

/// Pairs the names in "A, B, C" with the values 0, 1, 2.
template <class E, size_t COUNT>
constexpr std::array<EnumMember<E>, COUNT> SplitEnumMembers(std::string_view list) {
    std::array<EnumMember<E>, COUNT> members{};
    for (size_t i = 0; i < COUNT; ++i) {
        list.remove_prefix(list.find_first_not_of(", "));
        members[i] = {static_cast<E>(i), list.substr(0, list.find_first_of(", "))};
        list.remove_prefix(members[i].name.size());
    }
    return members;
}

constexpr size_t CountEnumMembers(std::string_view list) {
    size_t count = 1;
    for (const char c : list) count += c == ',';
    return count;
}

}  // namespace detail
}  // namespace engine::inline core

/// Defines a named enum class of any length whose members count up from 0. (Boost's macros stop at some sixty.)
#define LONG_ENUM(Name, ...)                                                                                           \
    enum class Name { __VA_ARGS__ };                                                                                   \
    constexpr auto EnumMembersOf(Name) {                                                                               \
        return ::engine::core::detail::SplitEnumMembers<Name, ::engine::core::detail::CountEnumMembers(#__VA_ARGS__)>( \
            #__VA_ARGS__);                                                                                             \
    }
