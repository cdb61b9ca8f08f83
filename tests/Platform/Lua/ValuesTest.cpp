/*
 * Checks how values cross between Lua and C++: numbers, texts, lists, JSON, vectors and the choice
 * between overloads. The fixture registers a class of small static functions, and Eval calls one
 * from a Lua expression and turns the result or the error into a text that starts with its kind.
 * Tables of cases compare the start of that text, so both the kind and the value are pinned down.
 * The last test leaves Eval aside and calls the list readers on the Lua stack, where it can also
 * check the stack's height.
 */
#include "LuaFixture.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Json.h"
#include "Platform/Lua/ListValue.h"
#include "Platform/Lua/ValueTypes.h"

#include <glm/vec3.hpp>

namespace lua::test {
namespace {

// Has no state and is never created here; it gives the static functions below a class to hang on.
struct Probe {};

class ValuesTest : public LuaTest {
protected:
    void SetUp() override {
        RegisterValueTypes(L());
        // Several functions alter their argument (Text adds an exclamation mark, Up adds 1 to y),
        // so a result shows that the C++ body ran. The Which overloads return their own signature,
        // which tells a test which one was picked.
        Class<Probe>(L(), "Probe")
            .Static("Int32", [](int32_t v) { return v; })
            .Static("UInt8", [](uint8_t v) { return v; })
            .Static("Int64", [](int64_t v) { return v; })
            .Static("Double", [](double v) { return v; })
            .Static("Bool", [](bool v) { return !v; })
            .Static("Text", [](std::string_view v) { return std::string(v) + "!"; })
            .Static(
                "Nullable",
                [](const std::optional<std::string>& v) { return v ? "text:" + *v : std::string("null"); })
            .Static("NullText",
                    [](bool none) { return none ? std::nullopt : std::optional<std::string>("x"); })
            .Static("Join",
                    [](const std::vector<std::string>& items) {
                        std::string joined;
                        for (const auto& item : items) {
                            joined += item + ";";
                        }
                        return joined;
                    })
            .Static("Split",
                    []() {
                        return std::vector<std::string>{"a", "b"};
                    })
            .Static("Json", [](const nlohmann::json& j) { return j.dump(); })
            .Static("Echo", [](const nlohmann::json& j) { return j; })
            .Static("Which", [](int) { return std::string("int"); })
            .Static("Which", [](double) { return std::string("double"); })
            .Static("Which", [](const std::string&) { return std::string("string"); })
            .Static("Which", [](int, int) { return std::string("int,int"); })
            .Static("Which", [](const glm::vec3&) { return std::string("vector"); })
            .Static("Which", [](int, const std::string&) { return std::string("int,string"); })
            .Static("Up", [](glm::vec3 v) { return v + glm::vec3(0, 1, 0); });
    }

    // Runs `return <expression>` and gives the result or the error text.
    std::string Eval(const std::string& expression) {
        // pcall turns a raised error into a plain value, so a refused argument can be compared
        // like a result. The globals ok and result are overwritten by the next call, and a second
        // return value would be dropped.
        Run("ok, result = pcall(function() return " + expression + " end)");
        Any result = Global("result");
        // Has to come before the type checks, since an error text is itself a string and would be
        // reported as one.
        if (!Global("ok").AsBool()) {
            return "error: " + result.AsString();
        }
        // Integers and floats are told apart by Lua's own subtype, so 3 gives "integer 3" while
        // 3.0 gives "float 3.000000".
        if (result.IsInteger()) {
            return "integer " + std::to_string(result.AsInteger());
        }
        if (result.IsFloat()) {
            return "float " + std::to_string(result.AsNumber());
        }
        if (result.IsString()) {
            return "string " + result.AsString();
        }
        // Other kinds give just their type name: true and false both come out as "boolean".
        return result.TypeName();
    }
};

struct Case {
    const char* expression;
    const char* expected; // a prefix of the result
};

TEST_F(ValuesTest, IntegerArgumentsAreRangeChecked) {
    // A float is accepted when it has an exact integer value (3.0 gives 3), while 3.5, infinity
    // and NaN have none. Text is refused even where Lua's own arithmetic would convert '5'. The
    // limits are tried on both sides, and 2^63 is a float in Lua, one above math.maxinteger.
    const Case cases[] = {
        {"Native.Probe.Int32(0)", "integer 0"},
        {"Native.Probe.Int32(2147483647)", "integer 2147483647"},
        {"Native.Probe.Int32(-2147483648)", "integer -2147483648"},
        {"Native.Probe.Int32(2147483648)", "error: test:1: bad argument #1 (value out of range for int32)"},
        {"Native.Probe.Int32(-2147483649)", "error: test:1: bad argument #1 (value out of range for int32)"},
        {"Native.Probe.Int32(3.0)", "integer 3"},
        {"Native.Probe.Int32(3.5)", "error: test:1: bad argument #1 (number has no integer representation)"},
        {"Native.Probe.Int32(math.huge)",
         "error: test:1: bad argument #1 (number has no integer representation)"},
        {"Native.Probe.Int32(0/0)", "error: test:1: bad argument #1 (number has no integer representation)"},
        {"Native.Probe.Int32('5')", "error: test:1: bad argument #1 (integer expected, got string)"},
        {"Native.Probe.Int32(nil)", "error: test:1: bad argument #1 (integer expected, got nil)"},
        {"Native.Probe.UInt8(255)", "integer 255"},
        {"Native.Probe.UInt8(256)", "error: test:1: bad argument #1 (value out of range for uint8)"},
        {"Native.Probe.UInt8(-1)", "error: test:1: bad argument #1 (value out of range for uint8)"},
        {"Native.Probe.Int64(math.maxinteger)", "integer 9223372036854775807"},
        {"Native.Probe.Int64(2^63)", "error: test:1: bad argument #1 (number has no integer representation)"},
    };
    for (const Case& c : cases) {
        // rfind with position 0 looks at the start alone, so it returns 0 exactly when the result
        // begins with the expected text. The second Eval is run just for the message of a failed
        // check.
        EXPECT_EQ(Eval(c.expression).rfind(c.expected, 0), 0u)
            << c.expression << " -> " << Eval(c.expression);
    }
}

TEST_F(ValuesTest, IntegersAndFloatsStayApart) {
    // The argument is a Lua integer, but a C++ double comes back as a float, with the six decimals
    // of std::to_string.
    EXPECT_EQ(Eval("Native.Probe.Double(2)"), "float 2.000000");
    EXPECT_EQ(Eval("math.type(Native.Probe.Int32(2.0))"), "string integer");
    EXPECT_EQ(Eval("Native.Probe.Bool(false)"), "boolean");
    // Lua counts 1 as true in a condition, but a bool parameter takes nothing except a real
    // boolean.
    EXPECT_EQ(Eval("Native.Probe.Bool(1)")
                  .rfind("error: test:1: bad argument #1 (boolean expected, got number)", 0),
              0u);
}

TEST_F(ValuesTest, OverloadResolutionByCountAndKind) {
    // With one argument, 2.0 goes to the double overload although int could hold it. With two
    // arguments there is no double overload, so (1, 2.0) settles for int,int, while (1.5, 2)
    // matches nothing because 1.5 has no integer value.
    const Case cases[] = {
        {"Native.Probe.Which(1)", "string int"},
        {"Native.Probe.Which(1.5)", "string double"},
        {"Native.Probe.Which(2.0)", "string double"},
        {"Native.Probe.Which('s')", "string string"},
        {"Native.Probe.Which(1, 2)", "string int,int"},
        {"Native.Probe.Which(1, 2.0)", "string int,int"},
        {"Native.Probe.Which(1, 'x')", "string int,string"},
        {"Native.Probe.Which(Native.Vector3(1, 2, 3))", "string vector"},
        {"Native.Probe.Which(true)", "error: test:1: no overload of Probe.Which takes these arguments"},
        {"Native.Probe.Which(1.5, 2)", "error: test:1: no overload of Probe.Which takes these arguments"},
        {"Native.Probe.Which()", "error: test:1: no overload of Probe.Which takes these arguments"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eval(c.expression).rfind(c.expected, 0), 0u)
            << c.expression << " -> " << Eval(c.expression);
    }
}

TEST_F(ValuesTest, Texts) {
    EXPECT_EQ(Eval("Native.Probe.Text('hi')"), "string hi!");
    // Numbers are not turned into text here, although Lua's own string functions would do so.
    EXPECT_EQ(Eval("Native.Probe.Text(12)")
                  .rfind("error: test:1: bad argument #1 (string expected, got number)", 0),
              0u);
    EXPECT_EQ(Eval("Native.Probe.Nullable(nil)"), "string null");
    EXPECT_EQ(Eval("Native.Probe.Nullable('a')"), "string text:a");
    EXPECT_EQ(Eval("Native.Probe.NullText(true)"), "nil");
    EXPECT_EQ(Eval("Native.Probe.NullText(false)"), "string x");
    EXPECT_EQ(Eval("Native.Probe.Join({'a', 'b', 'c'})"), "string a;b;c;");
    // One item of the wrong kind refuses the whole list; the items before it are not passed on.
    EXPECT_EQ(
        Eval("Native.Probe.Join({'a', 2})").rfind("error: test:1: bad argument #1 (string[] expected", 0),
        0u);
    EXPECT_EQ(Eval("table.concat(Native.Probe.Split(), ',')"), "string a,b");
    // Keys at the powers of two, all in the hash part: the length operator reports 2^40 for 41
    // entries, and nothing may be set aside for that many.
    Run("local keys = {} for i = 0, 40 do keys[#keys + 1] = '[' .. (1 << i) .. '] = \"s\"' end "
        "sparse = load('return {' .. table.concat(keys, ', ') .. '}')()");
    EXPECT_EQ(Eval("#sparse"), "integer 1099511627776");
    // The table has entries at 1, 2 and 4 but none at 3, so it cannot be read as a list of
    // strings.
    EXPECT_EQ(Eval("Native.Probe.Join(sparse)").rfind("error: test:1: bad argument #1 (string[] expected", 0),
              0u);
}

TEST_F(ValuesTest, TablesAsPropertyMaps) {
    // A sequence becomes a JSON array and an empty table an object. nlohmann::json sorts the keys
    // of an object, so the text does not depend on the order in which Lua walks the table.
    EXPECT_EQ(Eval("Native.Probe.Json({ name = 'n', count = 2, ratio = 0.5, flags = { true, false }, nested "
                   "= {} })"),
              R"(string {"count":2,"flags":[true,false],"name":"n","nested":{},"ratio":0.5})");
    // The gap at 2 means that this is no sequence, so it becomes an object whose integer keys turn
    // into text.
    EXPECT_EQ(Eval("Native.Probe.Json({ [1] = 'a', [3] = 'c' })"), R"(string {"1":"a","3":"c"})");
    EXPECT_EQ(Eval("Native.Probe.Json({ f = print })").rfind("error: test:1: bad argument", 0), 0u);
    // The table contains itself; following it without a check would never end, so it must give an
    // error.
    EXPECT_EQ(Eval("Native.Probe.Json((function() local t = {} t.self = t return t end)())")
                  .rfind("error: test:1: bad argument", 0),
              0u);
    // Sends a table to JSON and back. The integer 1 and the float 2.5 must keep their subtypes on
    // both legs.
    Run("echoed = Native.Probe.Echo({ list = { 1, 2.5, 'x' }, flag = true })\n"
        "check = math.type(echoed.list[1]) == 'integer' and math.type(echoed.list[2]) == 'float' and "
        "echoed.list[3] == 'x' and echoed.flag == true");
    EXPECT_TRUE(Global("check").AsBool());
}

TEST_F(ValuesTest, ValueTypesAreCopies) {
    // Up returns a new vector (1, 3, 3), so writing 10 to its x leaves v.x at 1. rawequal skips
    // any __eq metamethod and thus compares identity, which shows that two calls give two separate
    // objects.
    Run("local v = Native.Vector3(1, 2, 3)\n"
        "local up = Native.Probe.Up(v)\n"
        "up.x = 10\n"
        "x, y, upX, upY = v.x, v.y, up.x, up.y\n"
        "local c = Native.Vector4(0.1, 0.2, 0.3, 1) c.g = 0.5 green = c.g\n"
        "distinct = not rawequal(Native.Probe.Up(v), Native.Probe.Up(v))");
    EXPECT_EQ(Global("x").AsNumber(), 1.0);
    EXPECT_EQ(Global("y").AsNumber(), 2.0);
    EXPECT_EQ(Global("upX").AsNumber(), 10.0);
    EXPECT_EQ(Global("upY").AsNumber(), 3.0);
    EXPECT_FLOAT_EQ(static_cast<float>(Global("green").AsNumber()), 0.5f);
    EXPECT_TRUE(Global("distinct").AsBool());
}

// A list refused part way leaves the stack as it found it, whichever item fails; a reader that
// takes nil for an item (a material slot) must still not follow a length the table does not hold.
TEST_F(ValuesTest, ListConversionsFailCleanly) {
    Run("mixed = {1, 2, 'x'} texts = {'a', 7} "
        "local keys = {} for i = 0, 40 do keys[#keys + 1] = '[' .. (1 << i) .. '] = 1' end "
        "sparse = load('return {' .. table.concat(keys, ', ') .. '}')() holes = {1, nil, 3}");
    // Pushes the global, remembers the height with it on the stack, and expects the reader to
    // throw and leave that height unchanged. Clearing the stack at the end keeps one case from
    // affecting the next.
    const auto refused = [this](const char* global, const auto& read) {
        lua_getglobal(L(), global);
        const int top = lua_gettop(L());
        EXPECT_THROW(read(), ArgumentError) << global;
        EXPECT_EQ(lua_gettop(L()), top) << global;
        lua_settop(L(), 0);
    };
    // The failing item is third here and second in the next list, so the readers have already
    // converted something when they give up.
    refused("mixed", [this] { Value<std::vector<int>>::Get(L(), -1); });
    refused("texts", [this] { Value<std::vector<std::string>>::Get(L(), -1); });
    // Accepts nil, so the missing entry at 3 in sparse no longer stops the reader; the refusal has
    // to come from the length of 2^40 itself.
    const auto nilAsZero = [](lua_State* state, int item) {
        return lua_isnil(state, item) ? 0 : Value<int>::Get(state, item);
    };
    refused("sparse", [&] { GetList<int>(L(), -1, "integer[]", nilAsZero); });
    lua_getglobal(L(), "holes");
    // The hole at 2 becomes 0. Both 1 and 3 are valid lengths for such a table under Lua's rules,
    // and the expected list relies on 3.
    EXPECT_EQ(GetList<int>(L(), -1, "integer[]", nilAsZero), (std::vector<int>{1, 0, 3}));
}

} // namespace
} // namespace lua::test
