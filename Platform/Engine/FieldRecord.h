#pragma once

#include "Platform/Engine/FieldValue.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// The serialized members of a nested record, by name: a specialization holds
// `static constexpr auto members = std::make_tuple(std::pair{name, &R::member}, ...)`.
template <class R> struct RecordMembers;

template <class R, class = void> struct IsRecord : std::false_type {};
template <class R> struct IsRecord<R, std::void_t<decltype(RecordMembers<R>::members)>> : std::true_type {};

// A nested record is a JSON object of its members; a left-out member keeps its default.
template <class R> struct FieldValue<R, std::enable_if_t<IsRecord<R>::value>> {
    static nlohmann::json Write(const R& record, FieldContext& context) {
        nlohmann::json object = nlohmann::json::object();
        std::apply(
            [&](const auto&... member) {
                ((object[member.first] =
                      FieldValue<std::remove_cvref_t<decltype(record.*member.second)>>::Write(
                          record.*member.second, context)),
                 ...);
            },
            RecordMembers<R>::members);
        return object;
    }
    static R Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_object())
            field_detail::Refuse("an object");
        R record;
        std::apply(
            [&](const auto&... member) {
                ((value.contains(member.first)
                      ? void(record.*member.second =
                                 FieldValue<std::remove_cvref_t<decltype(record.*member.second)>>::Read(
                                     value[member.first], context))
                      : void()),
                 ...);
            },
            RecordMembers<R>::members);
        return record;
    }
};

} // namespace engine
