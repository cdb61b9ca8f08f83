/*
 * Checks typed script callbacks from creation to removal, with listeners written in Lua and
 * broadcasts started from Lua or C++. Scripts call the static functions of a bound bus, which
 * combine callbacks into one slot or invoke that slot with loosely typed values. Listeners append
 * what they receive to the Lua global got, and the fixture keeps the error text of the latest
 * broadcast. Each test therefore compares two records: what the listeners saw and what the
 * invocation reported.
 */
#include "LuaFixture.h"

#include "Platform/Lua/Callback.h"
#include "Platform/Lua/Class.h"

namespace lua::test {
namespace {

struct Unit {
    int id = 1;
};

// A stand-in for the message bus: one listener slot and a broadcast with script values.
struct Bus {
    Callback listener;
};

class CallbackTest : public LuaTest {
protected:
    // The bound lambdas capture this, so scripts act on the fixture's own bus. Broadcast is
    // registered once each for one, two and three values, which sets the longest argument list a
    // script can send here.
    void SetUp() override {
        Class<Unit>(L(), "Unit").Constructor<>().Field("id", &Unit::id);
        Class<Bus>(L(), "Bus")
            .Static("CreateDelegate",
                    [](const TypeObject& type, const Function& f) { return CreateDelegate(type, f); })
            .Static("Add", [this](const Callback& c) { bus.listener = bus.listener.Combine(c); })
            .Static("Remove", [this](const Callback& c) { bus.listener = bus.listener.Remove(c); })
            .Static("Broadcast", [this](const Any& a) { Broadcast({a}); })
            .Static("Broadcast",
                    [this](const Any& a, const Any& b) {
                        // Both values travel in one vector, so the callback itself compares their
                        // number and types with its parameters.
                        Broadcast({a, b});
                    })
            .Static("Broadcast", [this](const Any& a, const Any& b, const Any& c) {
                Broadcast({a, b, c});
            });
        // Listen adds one string per call to got. A number is written with its Lua subtype, so 2.0
        // gives float:2.0 and 2 gives integer:2, which makes conversions visible. A userdata
        // becomes unit, other values go through tostring, and spaces join the parts.
        Run("got = {}\n"
            "function Listen(...) got[#got + 1] = table.concat((function(...) local out = {} "
            "for i = 1, select('#', ...) do local v = select(i, ...) "
            "out[i] = math.type(v) or (type(v) == 'userdata' and 'unit' or tostring(v)) .. '' "
            "if math.type(v) then out[i] = out[i] .. ':' .. tostring(v) end end return out end)(...), ' ') "
            "end\n"
            "T = Native.Types");
    }

    // Overwrites lastError on each call, with an empty text on success, so a test sees the outcome
    // of the latest broadcast and not an older failure.
    void Broadcast(std::vector<Any> arguments) {
        auto error = bus.listener.Invoke(arguments);
        lastError = error ? error->Message() : "";
    }

    // Joins the recorded calls with a bar and empties got, so a later check sees new calls only.
    // An empty result means that no listener recorded anything.
    std::string Got() {
        Run("joined = table.concat(got, '|') got = {}");
        return Global("joined").AsString();
    }

    Bus bus;
    std::string lastError;
};

TEST_F(CallbackTest, TypeObjectsAreInterned) {
    // rawequal skips metamethods, so a true result means that equal parameter lists gave the very
    // same Lua object and not just two equal ones.
    Run("local a = Native.Type.Callback(T.Int32, T.String)\n"
        "local b = Native.Type.Callback(T.Int32, T.String)\n"
        "same = rawequal(a, b)\n"
        "name = a.Name\n"
        "zero = Native.Type.Callback().Name\n"
        "unit = Native.typeof(Native.Unit).Name\n"
        "unitSame = rawequal(Native.typeof(Native.Unit), Native.typeof(Native.Unit))");
    EXPECT_TRUE(Global("same").AsBool());
    EXPECT_EQ(Global("name").AsString(), "Callback<Int32, String>");
    EXPECT_EQ(Global("zero").AsString(), "Callback");
    EXPECT_EQ(Global("unit").AsString(), "Unit");
    EXPECT_TRUE(Global("unitSame").AsBool());
    // A plain table is not a class table, so typeof raises an error instead of returning nil.
    EXPECT_NE(Fails("Native.typeof({})").find("class table expected"), std::string::npos);
}

TEST_F(CallbackTest, CreateDelegateNeedsACallbackType) {
    // T.Int32 is a type object but no callback type. The refusal arrives as nil, not as a Lua
    // error, so the script runs on.
    Run("made = Native.Bus.CreateDelegate(Native.Type.Callback(T.Int32), Listen) ~= nil\n"
        "refused = Native.Bus.CreateDelegate(T.Int32, Listen) == nil");
    EXPECT_TRUE(Global("made").AsBool());
    EXPECT_TRUE(Global("refused").AsBool());
}

TEST_F(CallbackTest, ArgumentsAreFittedToParameterTypes) {
    struct Case {
        const char* types;
        const char* arguments;
        const char* received;
        const char* error;
    };
    // Each row gives parameter types, sent values, the recorded text and the error. The integer 5
    // reaches a Single as 5.0 and 2.0 reaches an Int32 as 2, but 2.5 would lose its fraction and
    // 300 is above the Byte limit of 255. A String accepts nil but not the number 3.
    const Case cases[] = {
        {"T.Single, T.Int32", "5, 2.0", "float:5.0 integer:2", ""},
        {"T.Int32", "7", "integer:7", ""},
        {"T.Int32", "2.5", "", "callback Callback<Int32>: argument 1 is not a Int32"},
        {"T.Byte", "300", "", "callback Callback<Byte>: argument 1 is not a Byte"},
        {"T.String, T.Boolean", "nil, true", "nil true", ""},
        {"T.String", "3", "", "callback Callback<String>: argument 1 is not a String"},
        {"T.Object, T.Object, T.Object", "1, 'x', false", "integer:1 x false", ""},
        {"Native.typeof(Native.Unit)", "Native.Unit()", "unit", ""},
        {"Native.typeof(Native.Unit)", "{}", "", "callback Callback<Unit>: argument 1 is not a Unit"},
        {"T.Int32, T.Int32", "1", "", "callback Callback<Int32, Int32> takes 2 arguments, 1 given"},
        {"", "1", "", "callback Callback takes 0 arguments, 1 given"},
    };
    for (const Case& c : cases) {
        // The rows use different parameter types, and callbacks of different types do not combine,
        // so the slot is emptied before each row.
        bus.listener = {};
        Run(std::string("Native.Bus.Add(Native.Bus.CreateDelegate(Native.Type.Callback(") + c.types +
            "), Listen)) Native.Bus.Broadcast(" + c.arguments + ")");
        // Rows with an error expect no recorded call: the arguments are checked before the
        // listener runs.
        EXPECT_EQ(Got(), c.received) << c.types << " <- " << c.arguments;
        EXPECT_EQ(lastError, c.error) << c.types << " <- " << c.arguments;
    }
}

TEST_F(CallbackTest, MulticastByValueAndRemovalOfTheSameListener) {
    // The list grows to first, second, first. Removing first takes out the last match and leaves
    // first, second, so the broadcast of 2 gives first2 and second2. Removing a new delegate with
    // another function changes nothing, so 3 reaches the same two.
    Run("local t = Native.Type.Callback(T.Int32)\n"
        "first = Native.Bus.CreateDelegate(t, function(n) got[#got + 1] = 'first' .. n end)\n"
        "second = Native.Bus.CreateDelegate(t, function(n) got[#got + 1] = 'second' .. n end)\n"
        "Native.Bus.Add(first) Native.Bus.Add(second) Native.Bus.Add(first)\n"
        "Native.Bus.Broadcast(1)\n"
        "Native.Bus.Remove(first)\n"
        "Native.Bus.Broadcast(2)\n"
        "Native.Bus.Remove(Native.Bus.CreateDelegate(t, function() end))\n"
        "Native.Bus.Broadcast(3)");
    EXPECT_EQ(Got(), "first1|second1|first1|first2|second2|first3|second3");
    // The slot still holds Int32 listeners here, so adding a String callback is refused with a Lua
    // error.
    EXPECT_NE(Fails("Native.Bus.Add(Native.Bus.CreateDelegate(Native.Type.Callback(T.String), print))")
                  .find("is not a"),
              std::string::npos);
}

TEST_F(CallbackTest, FailingListenerStopsTheBroadcast) {
    // The listener that raises comes first, so an empty record shows that Listen, second in the
    // list, was not reached.
    Run("local t = Native.Type.Callback(T.Int32)\n"
        "Native.Bus.Add(Native.Bus.CreateDelegate(t, function(n) error('listener failed') end))\n"
        "Native.Bus.Add(Native.Bus.CreateDelegate(t, Listen))\n"
        "Native.Bus.Broadcast(1)");
    EXPECT_NE(lastError.find("listener failed"), std::string::npos);
    EXPECT_EQ(Got(), "");
}

TEST_F(CallbackTest, ListenerFromDisposedEnvironmentFails) {
    Run("Native.Bus.Add(Native.Bus.CreateDelegate(Native.Type.Callback(T.Int32), Listen))");
    // The copy is invoked after Dispose and must report the lost environment as an error value
    // instead of calling into Lua.
    Callback kept = bus.listener;
    env.Dispose();
    std::vector<Any> arguments{Any(1)};
    auto error = kept.Invoke(arguments);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), names::kDisposedEnvironment);
}

TEST_F(CallbackTest, CallbacksOfTwoEnvironmentsCombineAndOutliveTheEnvironmentOfTheirType) {
    auto other = std::make_unique<Environment>();
    lua_State* O = other->State();
    Class<Unit>(O, "Unit").Constructor<>();
    ASSERT_FALSE(other->DoString("function Heard(n) end", kChunk));
    using Kind = TypeObject::Kind;
    // Type objects are built per environment, so the two sides are distinct objects. SameType has
    // to compare their structure: Callback of Int32 matches across environments, but not Callback
    // of Unit or of Int64.
    const TypeObject& theirInt = TypeObject::Callback(O, {&TypeObject::Primitive(O, Kind::Int32)});
    const TypeObject& ourInt = TypeObject::Callback(L(), {&TypeObject::Primitive(L(), Kind::Int32)});
    // The class is registered separately in both environments, so a match cannot depend on one
    // shared registration.
    const TypeObject& theirUnit = TypeObject::ForClass(O, detail::InfoOf<Unit>(O));
    const TypeObject& ourUnit = TypeObject::ForClass(L(), detail::InfoOf<Unit>(L()));
    EXPECT_TRUE(theirInt.SameType(ourInt));
    EXPECT_TRUE(theirUnit.SameType(ourUnit));
    EXPECT_FALSE(theirInt.SameType(TypeObject::Callback(L(), {&ourUnit})));
    EXPECT_FALSE(theirInt.SameType(TypeObject::Callback(L(), {&TypeObject::Primitive(L(), Kind::Int64)})));

    // Their listener comes first, so the combination carries their type object.
    bus.listener = *CreateDelegate(theirInt, *other->Global().GetFunction("Heard"));
    Run("Native.Bus.Add(Native.Bus.CreateDelegate(Native.Type.Callback(T.Int32), Listen))");
    ASSERT_EQ(bus.listener.Count(), 2u);
    // Destroying the other environment leaves its entry in the list, now dead. The count drops
    // from 2 to 1 only through WithoutDeadEntries.
    other.reset();

    // WithoutDeadEntries returns the filtered callback, so the result has to be assigned back to
    // the slot.
    bus.listener = bus.listener.WithoutDeadEntries();
    ASSERT_EQ(bus.listener.Count(), 1u);
    // Fitting 5 to Int32 still has to work although the environment that supplied the first type
    // object is gone.
    Broadcast({Any(5)});
    EXPECT_EQ(lastError, "");
    EXPECT_EQ(Got(), "integer:5");
    EXPECT_TRUE(bus.listener.WithoutDeadEntries().Type());
}

} // namespace
} // namespace lua::test
