/*
 * Converts Lua values to the kinds that listener parameters expect, and renders values and their
 * types as text for messages. Fits is the cheap test for a value that can be passed unchanged;
 * Convert does the work for the rest by handing the value to one helper per family of kinds. A
 * helper reports failure in its Result and does not throw. Both switches treat a kind they do not
 * list as an integer kind, so they have to change together with the range table.
 */
#include "Scripts/LuaHost/Support/ValueConversion.h"

#include "Scripts/Framework/Message/MessageTexts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Kind = lua::TypeObject::Kind;
using Result = ValueConversion::Result;

// Both bounds are inclusive.
struct IntegerRange {
    int64_t min;
    int64_t max;
};

// Indexed by kind, from Char to UInt64. Unsigned 64-bit values stop at the largest Lua integer:
// larger ones have no Lua form.
constexpr std::array<IntegerRange, 9> kRanges{{
    {0, 65535},
    {-128, 127},
    {0, 255},
    {-32768, 32767},
    {0, 65535},
    {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {0, std::numeric_limits<uint32_t>::max()},
    {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
    {0, std::numeric_limits<int64_t>::max()},
}};

const IntegerRange& RangeOf(Kind kind) {
    // Works only while the nine kinds from Char to UInt64 stay consecutive and in table order.
    // Char gives index 0; a kind outside that run would index past the table.
    return kRanges[static_cast<size_t>(kind) - static_cast<size_t>(Kind::Char)];
}

Result Fail(std::string_view error) {
    return Result{std::nullopt, error};
}

Result Ok(lua::Any value) {
    return Result{std::move(value), {}};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// std::from_chars rejects a leading plus sign, so it is cut off: +42 becomes 42. A lone plus is
// kept and then fails to parse.
std::string_view WithoutPlus(std::string_view text) {
    return text.size() > 1 && text.front() == '+' ? text.substr(1) : text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

Result InRange(Kind kind, int64_t value) {
    const IntegerRange& range = RangeOf(kind);
    return value >= range.min && value <= range.max ? Ok(lua::Any(value)) : Fail(message_texts::kOutOfRange);
}

Result ToInteger(Kind kind, const lua::Any& value) {
    if (value.IsInteger()) {
        return InRange(kind, value.AsInteger());
    }
    // Char takes integers only; floats, booleans and strings, which the other integer kinds
    // convert, are refused here.
    if (kind == Kind::Char) {
        return value.IsNil() ? Fail(message_texts::kMissingValue) : Fail(message_texts::kInvalidCast);
    }
    if (value.IsFloat()) {
        // Ties go to the even integer (the default rounding mode).
        double rounded = std::nearbyint(value.AsNumber());
        // Guards the cast to int64_t, which is undefined outside its range. The upper bound is
        // exclusive because 2^63 itself does not fit, and the negated form also catches NaN.
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
            return Fail(message_texts::kOutOfRange);
        }
        // The range is checked after rounding: for bounds 0 to 255, 255.4 becomes 255 and passes,
        // while 255.5 becomes 256 and fails.
        return InRange(kind, static_cast<int64_t>(rounded));
    }
    if (value.IsBool()) {
        // No range check is needed, since 0 and 1 lie within every row of the table.
        return Ok(lua::Any(int64_t{value.AsBool() ? 1 : 0}));
    }
    if (value.IsString()) {
        std::string_view text = WithoutPlus(Trim(value.AsString()));
        int64_t parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc::result_out_of_range) {
            return Fail(message_texts::kOutOfRange);
        }
        // Parsing must use up the whole text: 12.5 stops at the point and is refused, not cut to
        // 12.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            return Fail(message_texts::kNotANumber);
        }
        return InRange(kind, parsed);
    }
    return value.IsNil() ? Fail(message_texts::kMissingValue) : Fail(message_texts::kInvalidCast);
}

Result ToFloat(Kind kind, const lua::Any& value) {
    // Any holds a double, so a Single is narrowed to float and widened again to take on float
    // precision: 0.1 becomes about 0.100000001.
    auto fitted = [kind](double number) {
        return lua::Any(kind == Kind::Single ? static_cast<double>(static_cast<float>(number)) : number);
    };
    if (value.IsNumber()) {
        return Ok(fitted(value.AsNumber()));
    }
    if (value.IsBool()) {
        return Ok(fitted(value.AsBool() ? 1.0 : 0.0));
    }
    if (value.IsString()) {
        std::string_view text = WithoutPlus(Trim(value.AsString()));
        double parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc::result_out_of_range) {
            return Fail(message_texts::kOutOfRange);
        }
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            return Fail(message_texts::kNotANumber);
        }
        return Ok(fitted(parsed));
    }
    return value.IsNil() ? Fail(message_texts::kMissingValue) : Fail(message_texts::kInvalidCast);
}

Result ToBool(const lua::Any& value) {
    if (value.IsBool()) {
        return Ok(value);
    }
    if (value.IsNumber()) {
        // Any number but zero is true, NaN included, since it compares unequal to zero.
        return Ok(lua::Any(value.AsNumber() != 0.0));
    }
    if (value.IsString()) {
        std::string_view text = Trim(value.AsString());
        if (EqualsIgnoringCase(text, message_texts::kTrue)) {
            return Ok(lua::Any(true));
        }
        if (EqualsIgnoringCase(text, message_texts::kFalse)) {
            return Ok(lua::Any(false));
        }
        // Numeric text is not parsed for a Boolean, so it ends here too.
        return Fail(message_texts::kNotANumber);
    }
    return value.IsNil() ? Fail(message_texts::kMissingValue) : Fail(message_texts::kInvalidCast);
}

Result ToText(const lua::Any& value) {
    // Nil passes as a valid text value, whereas the numeric and Boolean helpers report it as
    // missing.
    if (value.IsNil() || value.IsString()) {
        return Ok(value);
    }
    if (value.IsBool() || value.IsNumber()) {
        return Ok(lua::Any(ValueConversion::TextOf(value)));
    }
    return Fail(message_texts::kInvalidCast);
}

} // namespace

ValueConversion::Result ValueConversion::Convert(Kind kind, const lua::Any& value) {
    switch (kind) {
    case Kind::Boolean:
        return ToBool(value);
    case Kind::Single:
    case Kind::Double:
        return ToFloat(kind, value);
    case Kind::String:
        return ToText(value);
    case Kind::Object:
    case Kind::Class:
    case Kind::Callback:
    case Kind::Action:
    case Kind::List:
    case Kind::Dictionary:
    case Kind::Array:
        // These kinds are not checked here; the value goes on unchanged.
        return Ok(value);
    default:
        return ToInteger(kind, value);
    }
}

bool ValueConversion::Fits(Kind kind, const lua::Any& value) {
    switch (kind) {
    case Kind::Boolean:
        return value.IsBool();
    case Kind::Single:
        // True only if the number survives the trip through float: 0.5 does, 0.1 does not and goes
        // to Convert. An integer does not fit either and is converted to a float value.
        return value.IsFloat() &&
               static_cast<double>(static_cast<float>(value.AsNumber())) == value.AsNumber();
    case Kind::Double:
        return value.IsFloat();
    case Kind::String:
        return value.IsString() || value.IsNil();
    case Kind::Object:
    case Kind::Class:
    case Kind::Callback:
    case Kind::Action:
    case Kind::List:
    case Kind::Dictionary:
    case Kind::Array:
        return true;
    default:
        // A float such as 2.0 does not fit even though it is whole; Convert turns it into the
        // integer 2.
        return value.IsInteger() && value.AsInteger() >= RangeOf(kind).min &&
               value.AsInteger() <= RangeOf(kind).max;
    }
}

std::string ValueConversion::TextOf(const lua::Any& value) {
    if (value.IsNil()) {
        return {};
    }
    if (value.IsBool()) {
        return std::string(value.AsBool() ? message_texts::kTrue : message_texts::kFalse);
    }
    if (value.IsString()) {
        return value.AsString();
    }
    // Large enough for both forms, at most 20 characters for a 64-bit integer and 24 for the
    // shortest form of a double, so the error code is not examined.
    std::array<char, 32> buffer{};
    std::to_chars_result written{};
    if (value.IsInteger()) {
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.AsInteger());
    } else if (value.IsFloat()) {
        // Writes the shortest text that reads back as the same number, so 3.0 gives 3, just like
        // the integer; TypeNameOf tells the two apart in messages.
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.AsNumber());
    } else {
        return value.TypeName();
    }
    // to_chars adds no terminating zero, so the end pointer sets the length.
    return std::string(buffer.data(), written.ptr);
}

std::string ValueConversion::TypeNameOf(const lua::Any& value) {
    if (value.IsNil()) {
        return std::string(message_texts::kNoType);
    }
    // Integers and floats are named separately before TypeName is asked for the rest.
    if (value.IsInteger()) {
        return std::string(message_texts::kIntegerType);
    }
    if (value.IsFloat()) {
        return std::string(message_texts::kFloatType);
    }
    return value.TypeName();
}
