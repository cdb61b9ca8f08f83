/*
 * Converts component fields to and from JSON by picking a FieldValue specialization from the
 * field's C++ type at compile time. The primary template is only declared, so a field of an
 * unsupported type fails to compile, and a new type is supported by adding a specialization.
 * Compound forms hand on to simpler ones: enums to their integer, quaternions to a four-part
 * vector, lists to their elements. Engine objects go through the FieldContext, which decides
 * between an asset location and a shared index. Nothing is converted loosely, and a value of the
 * wrong shape throws out through the enclosing Read calls.
 */
#pragma once

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/FieldContext.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/TypeName.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// How a component field's value is written to and read from template JSON. Read throws
// std::runtime_error on a value of the wrong shape; the template loader logs it and goes on.
// Numbers, bool, text, enums (as their number), glm vectors and quaternions (arrays of numbers;
// a quaternion is x, y, z, w), lists of these, and engine objects: held by shared ownership
// (std::shared_ptr) or weakly (a raw pointer or Ref).
template <class V, class Enable = void> struct FieldValue;

namespace field_detail {
[[noreturn]] inline void Refuse(std::string_view expected) {
    throw std::runtime_error(fmt::format(fmt::runtime(texts::kBadFieldValue), expected));
}

// Null passes through as a valid empty reference, while an object of another class throws. The
// type argument serves only the error text; the check itself is the dynamic_cast.
template <class S> S* Cast(Object* object, const std::type_info& type) {
    if (!object)
        return nullptr;
    S* typed = dynamic_cast<S*>(object);
    if (!typed)
        throw std::runtime_error(
            fmt::format(fmt::runtime(texts::kWrongObjectType), object->GetName(), DemangledName(type)));
    return typed;
}
} // namespace field_detail

// Kept apart from the integers so that 0 and 1 are refused and only true or false is read.
template <> struct FieldValue<bool> {
    static nlohmann::json Write(bool value, FieldContext&) { return value; }
    static bool Read(const nlohmann::json& value, const FieldContext&) {
        if (!value.is_boolean())
            field_detail::Refuse("true or false");
        return value.get<bool>();
    }
};

// Plain char and the other character types do not compile here, because std::in_range does not
// accept them; signed char and unsigned char do.
template <class V> struct FieldValue<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static nlohmann::json Write(V value, FieldContext&) { return value; }
    static V Read(const nlohmann::json& value, const FieldContext&) {
        // The unsigned test has to come first, because is_number_integer is also true for unsigned
        // values and reading 18446744073709551615 as long long would turn it into -1. For an 8-bit
        // unsigned field 255 fits, while 256 and -1 are refused. A number with a fraction part,
        // even 1.0, is stored as floating point and is refused too.
        const bool fits = value.is_number_unsigned()  ? std::in_range<V>(value.get<unsigned long long>())
                          : value.is_number_integer() ? std::in_range<V>(value.get<long long>())
                                                      : false;
        if (!fits)
            field_detail::Refuse(TypeName<V>());
        return value.get<V>();
    }
};

template <class V> struct FieldValue<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static nlohmann::json Write(V value, FieldContext&) { return value; }
    static V Read(const nlohmann::json& value, const FieldContext&) {
        // Whole numbers count as numbers, so 2 is read as 2.0, but the text "2" is refused.
        if (!value.is_number())
            field_detail::Refuse("a number");
        return value.get<V>();
    }
};

template <class V> struct FieldValue<V, std::enable_if_t<std::is_enum_v<V>>> {
    using Number = std::underlying_type_t<V>;
    static nlohmann::json Write(V value, FieldContext& context) {
        return FieldValue<Number>::Write(static_cast<Number>(value), context);
    }
    static V Read(const nlohmann::json& value, const FieldContext& context) {
        // The range check is that of the underlying type only: a number that fits it but matches
        // no enumerator is cast and kept as it is.
        return static_cast<V>(FieldValue<Number>::Read(value, context));
    }
};

template <> struct FieldValue<std::string> {
    static nlohmann::json Write(const std::string& value, FieldContext&) { return value; }
    static std::string Read(const nlohmann::json& value, const FieldContext&) {
        if (!value.is_string())
            field_detail::Refuse("a text");
        return value.get<std::string>();
    }
};

template <glm::length_t N> struct FieldValue<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static nlohmann::json Write(const V& value, FieldContext&) {
        nlohmann::json numbers = nlohmann::json::array();
        for (glm::length_t i = 0; i < N; ++i)
            numbers.push_back(value[i]);
        return numbers;
    }
    static V Read(const nlohmann::json& value, const FieldContext&) {
        // The count must match exactly, so a three-part vector refuses both [1, 2] and [1, 2, 3,
        // 4] rather than filling in or dropping parts.
        if (!value.is_array() || value.size() != N)
            field_detail::Refuse(fmt::format("{} numbers", N));
        V result;
        for (glm::length_t i = 0; i < N; ++i) {
            const auto& item = value[static_cast<size_t>(i)];
            // Checked for each item, since an array of the right length can still hold null or
            // text.
            if (!item.is_number())
                field_detail::Refuse(fmt::format("{} numbers", N));
            result[i] = item.get<float>();
        }
        return result;
    }
};

template <> struct FieldValue<glm::quat> {
    static nlohmann::json Write(const glm::quat& value, FieldContext& context) {
        // Parts are taken by member name, so the JSON order x, y, z, w does not depend on how glm
        // stores a quaternion in memory.
        return FieldValue<glm::vec4>::Write({value.x, value.y, value.z, value.w}, context);
    }
    static glm::quat Read(const nlohmann::json& value, const FieldContext& context) {
        const glm::vec4 v = FieldValue<glm::vec4>::Read(value, context);
        // The glm constructor takes w first, unlike the JSON. The identity [0, 0, 0, 1] becomes
        // quat(1, 0, 0, 0); passing the parts in JSON order would give a different rotation. The
        // value is not normalised here.
        return glm::quat(v.w, v.x, v.y, v.z);
    }
};

template <class V> struct FieldValue<std::vector<V>> {
    static nlohmann::json Write(const std::vector<V>& value, FieldContext& context) {
        nlohmann::json items = nlohmann::json::array();
        for (const V& item : value)
            items.push_back(FieldValue<V>::Write(item, context));
        return items;
    }
    static std::vector<V> Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_array())
            field_detail::Refuse("a list");
        std::vector<V> items;
        items.reserve(value.size());
        // One bad item throws and the whole list is given up. Null object references are kept as
        // null items, so the other items keep their positions.
        for (const auto& item : value)
            items.push_back(FieldValue<V>::Read(item, context));
        return items;
    }
};

// Shared ownership: a live copy shares the very object.
template <class S> struct FieldValue<std::shared_ptr<S>, std::enable_if_t<std::is_base_of_v<Object, S>>> {
    static nlohmann::json Write(const std::shared_ptr<S>& value, FieldContext& context) {
        // The const is cast away only because the context holds plain Object pointers; Read gives
        // it back through S.
        return context.WriteShared(
            std::static_pointer_cast<Object>(std::const_pointer_cast<std::remove_const_t<S>>(value)));
    }
    static std::shared_ptr<S> Read(const nlohmann::json& value, const FieldContext& context) {
        std::shared_ptr<Object> object = context.ReadShared(value, typeid(S));
        S* typed = field_detail::Cast<S>(object.get(), typeid(S));
        // This constructor shares the control block of object while pointing at typed. A
        // shared_ptr made from typed alone would start a second ownership count and delete the
        // object twice. When the reference is null both parts are null, and so is the result.
        return std::shared_ptr<S>(std::move(object), typed);
    }
};

// Weak references: the copy points at the same object without owning it.
template <class S> struct FieldValue<S*, std::enable_if_t<std::is_base_of_v<Object, S>>> {
    static nlohmann::json Write(S* value, FieldContext& context) {
        // A null or destroyed object is written as null, so the reading side gets an empty
        // reference.
        return context.WriteWeak(const_cast<std::remove_const_t<S>*>(value));
    }
    static S* Read(const nlohmann::json& value, const FieldContext& context) {
        return field_detail::Cast<S>(context.ReadWeak(value, typeid(S)), typeid(S));
    }
};

// Has the same JSON form as a raw pointer, so a field can change between S* and Ref without
// changing its documents.
template <class S> struct FieldValue<Ref<S>> {
    static nlohmann::json Write(const Ref<S>& value, FieldContext& context) {
        return FieldValue<S*>::Write(value.Get(), context);
    }
    static Ref<S> Read(const nlohmann::json& value, const FieldContext& context) {
        return Ref<S>(FieldValue<S*>::Read(value, context));
    }
};

} // namespace engine
