/*
 * Pins the rules by which LuaMessenger::CastType turns a Lua value into the type a listener
 * expects, and the text ValueConversion gives for a value. One table pairs target kinds and inputs
 * with results or failures and checks the error log too. The other compares text forms under
 * several process locales. Both use the fixture's Lua environment, because the type objects are
 * obtained from its state.
 */
#include "Platform/Engine/LogSink.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Support/LuaMessenger.h"
#include "Scripts/LuaHost/Support/ValueConversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using Kind = lua::TypeObject::Kind;

// "kind:value", so integers and floats stay apart.
std::string Show(const lua::Any& value) {
    if (value.IsNil()) {
        return "nil";
    }
    if (value.IsInteger()) {
        return "integer:" + std::to_string(value.AsInteger());
    }
    if (value.IsFloat()) {
        return "float:" + ValueConversion::TextOf(value);
    }
    if (value.IsBool()) {
        return std::string("boolean:") + (value.AsBool() ? "true" : "false");
    }
    // Whatever is left is read as a string; the tables here hold no other kind.
    return "string:" + value.AsString();
}

struct Case {
    Kind kind;
    lua::Any input;
    std::optional<std::string> converted; // none: the conversion fails and the value goes on
};

class CastTypeTest : public ::testing::Test {
protected:
    lua::Environment env;
    engine::LogCapture log;
};

TEST_F(CastTypeTest, ConversionRules) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text for an integer must
    // itself be whole, so "12.5" fails where the number 2.5 does not. 2147483648 is one past the
    // largest Int32. Char refuses every float, even 2.0. Single goes through 32 bits, which is why
    // 0.1 comes back as 0.10000000149011612. Nil passes as a String but fails for Int32 and
    // Boolean.
    const Case cases[] = {
        {Kind::Int32, 2.5, "integer:2"},
        {Kind::Int32, 3.5, "integer:4"},
        {Kind::Int32, -2.5, "integer:-2"},
        {Kind::Int32, "12", "integer:12"},
        {Kind::Int32, " +12 ", "integer:12"},
        {Kind::Int32, "12.5", std::nullopt},
        {Kind::Int32, true, "integer:1"},
        {Kind::Int32, lua::Any(), std::nullopt},
        {Kind::Int32, 2147483648.0, std::nullopt},
        {Kind::Byte, 300, std::nullopt},
        {Kind::SByte, -128, "integer:-128"},
        {Kind::UInt32, -1, std::nullopt},
        {Kind::Int64, 1e19, std::nullopt},
        {Kind::Int64, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {Kind::Char, 65, "integer:65"},
        {Kind::Char, 2.0, std::nullopt},
        {Kind::Char, 70000, std::nullopt},
        {Kind::Single, 5, "float:5"},
        {Kind::Single, 0.1, "float:0.10000000149011612"},
        {Kind::Double, "2.5", "float:2.5"},
        {Kind::Double, "1e3", "float:1000"},
        {Kind::Double, "x", std::nullopt},
        {Kind::Double, false, "float:0"},
        {Kind::Boolean, 0, "boolean:false"},
        {Kind::Boolean, 0.5, "boolean:true"},
        {Kind::Boolean, " True ", "boolean:true"},
        {Kind::Boolean, "yes", std::nullopt},
        {Kind::Boolean, lua::Any(), std::nullopt},
        {Kind::String, lua::Any(), "nil"},
        {Kind::String, 7, "string:7"},
        {Kind::Object, "anything", "string:anything"},
    };
    for (const Case& c : cases) {
        const lua::TypeObject& type = lua::TypeObject::Primitive(env.State(), c.kind);
        // Cleared for each case, so the error counts below belong to one conversion.
        log.Clear();
        const lua::Any result = LuaMessenger::CastType(type, c.input);
        const std::string label = type.Name() + " <- " + Show(c.input);
        if (c.converted) {
            EXPECT_EQ(Show(result), *c.converted) << label;
            EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << label;
        } else {
            // A failed conversion hands the input back unchanged and logs exactly one error.
            EXPECT_EQ(Show(result), Show(c.input)) << label;
            EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << label;
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "to " + type.Name() + " from ")) << label;
        }
    }
}

// Pinned text forms: lower-case booleans, shortest round-trip floats, C locale whatever the
// process locale is.
TEST_F(CastTypeTest, TextForms) {
    const struct {
        lua::Any value;
        const char* text;
    } cases[] = {
        {true, "true"},
        {false, "false"},
        {5, "5"},
        {-42, "-42"},
        {2.5, "2.5"},
        {2.0, "2"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {-0.0, "-0"},
        {123456789.125, "123456789.125"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, since a later setlocale call may overwrite the text the pointer refers to.
    const std::string saved = previous ? previous : "C";
    for (const char* locale : {"C", "C.UTF-8", "de_DE.UTF-8"}) {
        // A null result means that the machine lacks this locale; it is skipped, not failed.
        if (!std::setlocale(LC_ALL, locale)) {
            continue;
        }
        for (const auto& c : cases) {
            EXPECT_EQ(ValueConversion::TextOf(c.value), c.text) << locale;
            const lua::Any converted =
                LuaMessenger::CastType(lua::TypeObject::Primitive(env.State(), Kind::String), c.value);
            EXPECT_EQ(converted.AsString(), c.text) << locale;
        }
        // The opposite direction: German writes a decimal comma, so parsing by the process locale
        // would not read "0.5" as a half.
        EXPECT_EQ(Show(LuaMessenger::CastType(lua::TypeObject::Primitive(env.State(), Kind::Double), "0.5")),
                  "float:0.5")
            << locale;
    }
    // The locale belongs to the whole process and would otherwise leak into later tests.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
