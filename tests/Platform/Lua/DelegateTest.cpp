/*
 * Covers Lua functions held by C++, both alone and gathered in a typed delegate that calls several
 * in order. The listeners A and B append their name and argument to a Lua list, and Calls reads
 * and clears that list after each step. A button bound to Lua lets scripts and C++ change the same
 * delegate. Errors are returned from Invoke and kept on the button, so tests can tell a failed
 * listener from a failed script.
 */
#include "LuaFixture.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Delegate.h"

namespace lua::test {
namespace {

// Click stores whatever Invoke returns, so a successful click also clears the error of the one
// before.
struct Button {
    Delegate<int> onClick;
    void Click(int times) { lastError = onClick.Invoke(times); }
    std::optional<Error> lastError;
};

class DelegateTest : public LuaTest {
protected:
    void SetUp() override {
        Class<Button>(L(), "Button").Field("onClick", &Button::onClick).Method("Click", &Button::Click);
        // A second registration under the same name extends the class: scripts use Main from here
        // together with the members registered above.
        Class<Button>(L(), "Button").StaticProperty("Main", [this]() { return &button; });
        Run("calls = {}\n"
            "function A(n) calls[#calls + 1] = 'A' .. n end\n"
            "function B(n) calls[#calls + 1] = 'B' .. n end\n"
            "function Bad(n) error('bad listener ' .. n) end");
    }

    // Dereferences the lookup result unchecked, so the name must belong to a global Lua function
    // that already exists.
    Function Get(const char* name) { return *env.Global().GetFunction(name); }
    // Returns the calls joined by commas and resets the list, so each check covers only what ran
    // since the last one.
    std::string Calls() {
        Run("joined = table.concat(calls, ',') calls = {}");
        return Global("joined").AsString();
    }

    Button button;
};

TEST_F(DelegateTest, FunctionCallsReturnResultsAndErrors) {
    Run("function Sum(a, b) return a + b end");
    Function sum = Get("Sum");
    EXPECT_EQ(sum.Call<int>(2, 3), 5);
    EXPECT_EQ(sum.Call<double>(0.5, 1), 1.5);
    // Sum returns the number 3 here. It is not turned into text for a string result; the mismatch
    // throws.
    EXPECT_THROW(sum.Call<std::string>(1, 2), Error);
    // TryCall hands the error back as a value where Call throws it. Adding true to 1 fails inside
    // Lua, and the traceback names the function.
    auto error = sum.TryCall(1, true);
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("attempt to perform arithmetic"), std::string::npos) << error->Message();
    EXPECT_NE(error->Traceback().find("Sum"), std::string::npos);
    try {
        Get("Bad").Call(4);
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(e.Message().find("bad listener 4"), std::string::npos);
    }
    // The two lookups make separate Function objects, so equality must compare the Lua functions
    // they refer to.
    EXPECT_TRUE(Get("A") == Get("A"));
    EXPECT_FALSE(Get("A") == Get("B"));
}

TEST_F(DelegateTest, MulticastAssignCombineRemove) {
    Function a = Get("A"), b = Get("B");
    struct Step {
        const char* operation;
        const char* function;
        const char* expected;
    };
    // Removal takes the last match: A,B,A without A is A,B, and once more gives B. Removing A from
    // B alone changes nothing. Assigning replaces the whole list, and removing the final entry
    // leaves an empty delegate that still invokes without error.
    const Step steps[] = {
        {"assign", "A", "A1"},     {"combine", "B", "A1,B1"}, {"combine", "A", "A1,B1,A1"},
        {"remove", "A", "A1,B1"},  {"remove", "A", "B1"},     {"remove", "A", "B1"},
        {"combine", "A", "B1,A1"}, {"assign", "B", "B1"},     {"remove", "B", ""},
    };
    Delegate<int> delegate;
    for (const Step& step : steps) {
        Delegate<int> entry(std::string(step.function) == "A" ? a : b);
        std::string operation = step.operation;
        if (operation == "assign") {
            delegate = std::string(step.function) == "A" ? a : b;
        } else if (operation == "combine") {
            delegate += entry;
        } else {
            delegate -= entry;
        }
        EXPECT_FALSE(delegate.Invoke(1));
        EXPECT_EQ(Calls(), step.expected) << step.operation << " " << step.function;
    }
    EXPECT_TRUE(delegate.Empty());
    // Delegates built separately are equal when they hold the same functions in the same order,
    // and a shorter list is not equal.
    Delegate<int> ab(a), ab2(a);
    ab += Delegate<int>(b);
    ab2 += Delegate<int>(b);
    EXPECT_TRUE(ab == ab2);
    EXPECT_FALSE(ab == Delegate<int>(a));
}

TEST_F(DelegateTest, InvocationRunsOnSnapshotAndStopsAtFirstError) {
    // AddB replaces the delegate while it is being invoked. The first click still runs A from the
    // old list, giving AddB1,A1, and only the second click uses B alone.
    Run("function AddB(n) calls[#calls + 1] = 'AddB' .. n local m = Native.Button.Main m.onClick = B end");
    button.onClick = Get("AddB");
    button.onClick += Delegate<int>(Get("A"));
    button.Click(1);
    EXPECT_FALSE(button.lastError);
    EXPECT_EQ(Calls(), "AddB1,A1");
    button.Click(2);
    EXPECT_EQ(Calls(), "B2");

    // Bad sits between A and B, so a record of just A3 shows that earlier listeners ran and later
    // ones did not.
    button.onClick = Get("A");
    button.onClick += Delegate<int>(Get("Bad"));
    button.onClick += Delegate<int>(Get("B"));
    button.Click(3);
    ASSERT_TRUE(button.lastError);
    EXPECT_NE(button.lastError->Message().find("bad listener 3"), std::string::npos);
    EXPECT_EQ(Calls(), "A3");
}

TEST_F(DelegateTest, ScriptsSetCallbackFields) {
    // A delegate with one function reads back as that same Lua function, and an empty one reads as
    // nil.
    Run("local m = Native.Button.Main\n"
        "m.onClick = A\n"
        "m:Click(5)\n"
        "same = rawequal(m.onClick, A)\n"
        "m.onClick = nil\n"
        "cleared = m.onClick == nil");
    EXPECT_EQ(Calls(), "A5");
    EXPECT_TRUE(Global("same").AsBool());
    EXPECT_TRUE(Global("cleared").AsBool());
    // With two listeners there is no single function to return, so the field reads as something
    // callable that runs both in order.
    button.onClick = Get("A");
    button.onClick += Delegate<int>(Get("B"));
    Run("Native.Button.Main.onClick(7)");
    EXPECT_EQ(Calls(), "A7,B7");
    EXPECT_NE(Fails("Native.Button.Main.onClick = 5").find("function expected"), std::string::npos);
    // A Lua error in a callback that a script's native call invoked stays inside that call.
    Run("local m = Native.Button.Main m.onClick = Bad m:Click(9) after = 'ran'");
    ASSERT_TRUE(button.lastError);
    EXPECT_NE(button.lastError->Message().find("bad listener 9"), std::string::npos);
    EXPECT_EQ(Global("after").AsString(), "ran");
}

// Native code calls back on the main thread: a yield there is an ordinary error, the coroutine goes on.
TEST_F(DelegateTest, CallbacksFromInsideACoroutine) {
    // A records its call before the yield fails. The error ends up in lastError, Click returns
    // normally, and the coroutine continues with B(2).
    Run("local m = Native.Button.Main\n"
        "m.onClick = function(n) A(n) coroutine.yield() end\n"
        "local co = coroutine.create(function() m:Click(1) B(2) end)\n"
        "resumed = coroutine.resume(co)");
    EXPECT_TRUE(Global("resumed").AsBool());
    ASSERT_TRUE(button.lastError);
    EXPECT_NE(button.lastError->Message().find("attempt to yield from outside a coroutine"),
              std::string::npos)
        << button.lastError->Message();
    EXPECT_EQ(Calls(), "A1,B2");
}

TEST_F(DelegateTest, DelegateOutlivingItsEnvironmentFailsCleanly) {
    // The delegate still holds its function when the environment goes, so Invoke must report the
    // loss as an error value.
    Delegate<int> delegate(Get("A"));
    env.Dispose();
    auto error = delegate.Invoke(1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), names::kDisposedEnvironment);
}

} // namespace
} // namespace lua::test
