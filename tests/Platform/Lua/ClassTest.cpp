/*
 * Binds a set of small C++ classes to Lua and checks what scripts can do with them: construct,
 * call, read, assign and collect. SetUp registers everything before each test, then scripts leave
 * their results in globals that the C++ side compares. Static counters in the bound types show
 * when native objects are built and destroyed, which covers ownership, error unwinding and
 * explicit finalizer calls. Objects owned by the fixture and objects made by scripts are both
 * used, because their lifetimes differ.
 */
#include "LuaFixture.h"

#include "Platform/Lua/Class.h"

#include "Platform/Engine/Object.h"

namespace lua::test {
namespace {

// Every constructor raises live and the destructor lowers it, so copies and temporaries are
// counted too. A copy takes over value but starts with the default name.
struct Counter {
    static inline int live = 0;
    Counter() { ++live; }
    explicit Counter(int value) : value(value) { ++live; }
    Counter(const Counter& other) : value(other.value) { ++live; }
    ~Counter() { --live; }

    int Add(int n) { return value += n; }
    int Get() const { return value; }
    void Set(int v) { value = v; }
    Counter* Self() { return this; }
    // The result is written only when std::stoi succeeds. The text 41 gives true and 41, while x
    // makes std::stoi throw, which is turned into false here and does not reach the binding.
    bool TryParse(const std::string& text, Out<int>& result) {
        try {
            result.value = std::stoi(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Returns nothing itself. Its two reference parameters are what a script gets back.
    void Swap(int& a, int& b) { std::swap(a, b); }
    std::string Label(std::string_view prefix) const { return std::string(prefix) + std::to_string(value); }

    // The object is created on the first call and lives until the program ends, so live need not
    // return to zero. Tests compare it with a value taken beforehand.
    static Counter& Shared() {
        static Counter shared(100);
        return shared;
    }

    int value = 0;
    std::string name = "counter";
};

// Counts destructions, to show that native frames unwind before a Lua error is raised.
struct Sentinel {
    static inline int destroyed = 0;
    ~Sentinel() { ++destroyed; }
};

// Kind is virtual and Sides is not, so a call through a Shape pointer shows whether the dynamic
// class is reached, while Sides reads plain inherited data.
struct Shape {
    virtual ~Shape() = default;
    virtual std::string Kind() const { return "shape"; }
    int Sides() const { return sides; }
    static int Count() { return 3; }
    int sides = 0;
};

// With side at 2 the area is 4.0, and the constructor replaces the inherited zero sides with 4.
struct Square : Shape {
    Square() { sides = 4; }
    std::string Kind() const override { return "square"; }
    double Area() const { return side * side; }
    double side = 2;
};

struct Asset : engine::Object {
    int Size() const { return 3; }
};

// The values have a gap, so a binding that numbered the entries by position would give a wrong
// Blue.
enum class Color { Red = 1, Blue = 5 };

// Has no data of its own. It is the class under which the extension and the free static functions
// are registered.
struct Helpers {};

class ClassTest : public LuaTest {
protected:
    void SetUp() override {
        // The two constructors differ in their number of arguments: Counter() starts at 0 and
        // Counter(5) at 5. Doubled has a getter without a setter, which makes it read-only for
        // scripts.
        Class<Counter>(L(), "Counter")
            .Constructor<>()
            .Constructor<int>()
            .Method("Add", &Counter::Add)
            .Method("Self", &Counter::Self)
            .Method("TryParse", &Counter::TryParse)
            .Method("Swap", &Counter::Swap)
            .Method("Label", &Counter::Label)
            .Method("Fail",
                    [](Counter&, const std::string& text) {
                        // The guard is alive when the exception leaves the function, so its
                        // destructor runs only if the native frame really unwinds.
                        Sentinel guard;
                        throw std::runtime_error("native failure: " + text);
                    })
            .Property("Value", &Counter::Get, &Counter::Set)
            .Property("Doubled", [](const Counter& c) { return c.value * 2; })
            .Field("name", &Counter::name)
            .StaticProperty("Shared", &Counter::Shared)
            .Static("Make", [](int v) { return Counter(v); })
            .Static("Rewrite", [](std::string& path) -> std::optional<std::string> {
                // The new path goes back through the reference while the function result is empty,
                // so a script receives nil followed by the rewritten path.
                path = "scripts/" + path;
                return std::nullopt;
            });
        Class<Shape>(L(), "Shape")
            .Method("Kind", &Shape::Kind)
            .Property("Sides", &Shape::Sides)
            .Static("Count", &Shape::Count)
            .Static("KindOf", [](const Shape& s) { return s.Kind(); });
        // Naming Shape as the base lets scripts reach Kind, Sides and the static Count through
        // Square.
        Class<Square, Shape>(L(), "Square")
            .Constructor<>()
            .Method("Area", &Square::Area)
            .Field("side", &Square::side);
        Class<Asset>(L(), "Asset").Property("Size", &Asset::Size).Method("GetSize", &Asset::Size);
        Enum<Color>(L(), "Color").Value("Red", Color::Red).Value("Blue", Color::Blue);
        // Tripled takes a Counter first and becomes callable on Counter objects. Square returns
        // its object as a Shape pointer, which hides the real class from the static type. Both
        // pointers refer to fixture members, so scripts do not own those objects.
        Class<Helpers>(L(), "Helpers")
            .Extension("Tripled", [](const Counter& c) { return c.value * 3; })
            .Static("Paint", [](Color c) { return static_cast<int>(c); })
            .Static("Square", [&]() -> Shape* { return &square; })
            .Static("Asset", [&]() -> Asset* { return asset.get(); });
    }

    Square square;
    std::unique_ptr<Asset> asset = std::make_unique<Asset>();
};

TEST_F(ClassTest, ConstructorsMethodsPropertiesAndFields) {
    // Starting from 5, Add(3) returns 8. The property then sets 20, so Doubled gives 40 and the
    // label n=20.
    Run("local c = Native.Counter(5)\n"
        "added = c:Add(3)\n"
        "c.Value = 20\n"
        "value, doubled = c.Value, c.Doubled\n"
        "c.name = 'renamed' name = c.name\n"
        "label = c:Label('n=')\n"
        "empty = Native.Counter().Value\n"
        "made = Native.Counter.Make(9).Value");
    EXPECT_EQ(Global("added").AsInteger(), 8);
    EXPECT_EQ(Global("value").AsInteger(), 20);
    EXPECT_EQ(Global("doubled").AsInteger(), 40);
    EXPECT_EQ(Global("name").AsString(), "renamed");
    EXPECT_EQ(Global("label").AsString(), "n=20");
    EXPECT_EQ(Global("empty").AsInteger(), 0);
    EXPECT_EQ(Global("made").AsInteger(), 9);
    // Neither property has a setter, so assigning must raise an error that names the property and
    // its class.
    EXPECT_NE(Fails("Native.Counter(1).Doubled = 3").find("'Doubled' of Counter cannot be assigned"),
              std::string::npos);
    EXPECT_NE(Fails("Native.Counter.Shared = 3").find("'Shared' of Counter cannot be assigned"),
              std::string::npos);
}

TEST_F(ClassTest, ObjectsMadeByLuaAreOwnedByTheirUserdata) {
    // The count is compared with its earlier value because other counters may be alive. Once the
    // list is dropped, a full collection runs the finalizers, and ten destructors must match the
    // ten constructors.
    int before = Counter::live;
    Run("local list = {} for i = 1, 10 do list[i] = Native.Counter(i) end list = nil collectgarbage() "
        "collectgarbage()");
    EXPECT_EQ(Counter::live, before);
}

TEST_F(ClassTest, OneUserdataPerObject) {
    // Returning the same native pointer twice must give the same userdata. rawequal proves this
    // without any equality metamethod, also for an object that Lua made itself.
    Run("local a, b = Native.Counter.Shared, Native.Counter.Shared\n"
        "same = rawequal(a, b)\n"
        "local c = Native.Counter(1)\n"
        "selfSame = rawequal(c:Self(), c)\n"
        "sharedValue = a.Value");
    EXPECT_TRUE(Global("same").AsBool());
    EXPECT_TRUE(Global("selfSame").AsBool());
    EXPECT_EQ(Global("sharedValue").AsInteger(), 100);
}

TEST_F(ClassTest, RefAndOutParametersComeBackAsExtraResults) {
    // Results come first and reference values after them. TryParse gives true and 41, while Swap
    // returns nothing itself, so Swap(1, 2) yields just 2 and 1.
    Run("local c = Native.Counter(0)\n"
        "ok, parsed = c:TryParse('41')\n"
        "bad = c:TryParse('x')\n"
        "a, b = c:Swap(1, 2)\n"
        "local bytes, path = Native.Counter.Rewrite('main') rewritten = bytes == nil and path");
    EXPECT_TRUE(Global("ok").AsBool());
    EXPECT_EQ(Global("parsed").AsInteger(), 41);
    EXPECT_FALSE(Global("bad").AsBool());
    EXPECT_EQ(Global("a").AsInteger(), 2);
    EXPECT_EQ(Global("b").AsInteger(), 1);
    EXPECT_EQ(Global("rewritten").AsString(), "scripts/main");
}

TEST_F(ClassTest, ExceptionsBecomeLuaErrorsAfterNativeFramesUnwind) {
    // The counter is static and keeps its value between tests, so it starts from zero here.
    Sentinel::destroyed = 0;
    int before = Counter::live;
    // The failing call stands on the second line of the chunk, which is why the message must
    // contain test:2:. Clearing c and collecting lets the live count return to its start.
    Run("local c = Native.Counter(1)\n"
        "ok, message = pcall(function() c:Fail(string.rep('long text ', 10)) end)\n"
        "c = nil collectgarbage()");
    EXPECT_FALSE(Global("ok").AsBool());
    EXPECT_NE(Global("message").AsString().find("native failure: long text"), std::string::npos);
    EXPECT_NE(Global("message").AsString().find("test:2:"), std::string::npos)
        << Global("message").AsString();
    // Exactly one destruction shows that the guard was neither skipped by a jump out of the
    // function nor destroyed twice.
    EXPECT_EQ(Sentinel::destroyed, 1);
    EXPECT_EQ(Counter::live, before);
    // Uncaught, the same error reaches native code as a lua::Error.
    EXPECT_NE(Fails("Native.Counter(1):Fail('x')").find("native failure: x"), std::string::npos);
}

TEST_F(ClassTest, InheritedMembersAndDynamicClass) {
    // The pointer comes back as a Shape, yet Area is callable and tostring begins with Square, so
    // the userdata takes the class of the object itself. Count is found through the base.
    Run("local s = Native.Helpers.Square()\n"
        "kind, sides, area = s:Kind(), s.Sides, s:Area()\n"
        "count = Native.Square.Count()\n"
        "passed = Native.Shape.KindOf(Native.Square())\n"
        "isSquare = tostring(s):find('^Square') ~= nil");
    EXPECT_EQ(Global("kind").AsString(), "square");
    EXPECT_EQ(Global("sides").AsInteger(), 4);
    EXPECT_EQ(Global("area").AsNumber(), 4.0);
    EXPECT_EQ(Global("count").AsInteger(), 3);
    EXPECT_EQ(Global("passed").AsString(), "square");
    EXPECT_TRUE(Global("isSquare").AsBool());
    // A static inherited from Shape still checks its argument: a Counter is not a Shape, whichever
    // class table the function was reached through.
    EXPECT_NE(Fails("Native.Square.KindOf(Native.Counter())").find("Shape expected, got Counter"),
              std::string::npos);
}

TEST_F(ClassTest, ExtensionMethodsAndEnums) {
    // Tripled works both as a method of Counter, 2 giving 6, and as a static of Helpers, 3 giving
    // 9. Enum entries are plain Lua integers and convert back to Color as arguments.
    Run("tripled = Native.Counter(2):Tripled()\n"
        "viaStatic = Native.Helpers.Tripled(Native.Counter(3))\n"
        "blue = Native.Color.Blue\n"
        "integer = math.type(Native.Color.Red)\n"
        "painted = Native.Helpers.Paint(Native.Color.Blue)");
    EXPECT_EQ(Global("tripled").AsInteger(), 6);
    EXPECT_EQ(Global("viaStatic").AsInteger(), 9);
    EXPECT_EQ(Global("blue").AsInteger(), 5);
    EXPECT_EQ(Global("integer").AsString(), "integer");
    EXPECT_EQ(Global("painted").AsInteger(), 5);
}

TEST_F(ClassTest, DestroyedEngineObjectIsADeadHandle) {
    // The global asset keeps the userdata reachable, so the script still holds the handle after
    // the engine object is destroyed.
    Run("asset = Native.Helpers.Asset() size = asset.Size again = rawequal(asset, Native.Helpers.Asset())");
    EXPECT_EQ(Global("size").AsInteger(), 3);
    EXPECT_TRUE(Global("again").AsBool());
    engine::Object::DestroyImmediate(asset.get());
    EXPECT_NE(Fails("return asset.Size").find("attempt to access 'Size' of a destroyed Asset"),
              std::string::npos);
    EXPECT_NE(Fails("asset:GetSize()").find("destroyed Asset"), std::string::npos);
    // A destroyed handle still knows its class, so the type error can name Asset.
    EXPECT_NE(Fails("Native.Shape.KindOf(asset)").find("Shape expected, got Asset"), std::string::npos);
    Run("text = tostring(asset)");
    EXPECT_EQ(Global("text").AsString(), "Asset (destroyed)");
    // The first tick drops the one dead handle from the bookkeeping and the second finds nothing
    // left.
    EXPECT_EQ(env.Tick().forgotten, 1u);
    EXPECT_EQ(env.Tick().forgotten, 0u);
    // A new object is a new userdata even at a reused address.
    asset = std::make_unique<Asset>();
    Run("fresh = not rawequal(asset, Native.Helpers.Asset()) and Native.Helpers.Asset().Size == 3");
    EXPECT_TRUE(Global("fresh").AsBool());
}

TEST_F(ClassTest, CallErrors) {
    // The object before the colon counts as an argument, so Add() has 1 given and 2 expected.
    EXPECT_NE(Fails("Native.Counter(1):Add()").find("wrong number of arguments (1 given, 2 expected)"),
              std::string::npos);
    EXPECT_NE(Fails("Native.Counter.Make('x')").find("bad argument #1 (integer expected, got string)"),
              std::string::npos);
    EXPECT_NE(Fails("Native.Counter(1, 2, 3)").find("no overload of Counter takes these arguments"),
              std::string::npos);
    // With a dot instead of a colon the script supplies the receiver itself, so the method must
    // check its class before using it as a Counter.
    EXPECT_NE(
        Fails("local c = Native.Counter(1) c.Add(Native.Square(), 1)").find("Counter expected, got Square"),
        std::string::npos);
}

TEST_F(ClassTest, MetamethodsRaiseAnErrorForAnythingButALiveObject) {
    Run("meta = debug.getmetatable(Native.Counter(1))");
    // The receivers are a number, nil, a string, a plain table, a userdata of the io library and a
    // class table. None holds a native object, so each call must end in a Lua error before the
    // receiver is used as one.
    const char* calls[] = {
        "meta.__index(5, 'Value')", "meta.__index(nil, 'Value')", "meta.__newindex('text', 'Value', 1)",
        "meta.__tostring({})",      "meta.__gc(io.stdout)",       "meta.__index(Native.Counter, 'Make')",
    };
    for (const char* call : calls) {
        EXPECT_NE(Fails(call).find("expects a live native object"), std::string::npos) << call;
    }

    // Counters left from earlier lines are collected first. Otherwise a later collection could
    // lower the count for reasons unrelated to kept.
    Run("collectgarbage() collectgarbage()");
    const int before = Counter::live;
    // Calling the finalizer by hand destroys the object at once: the count goes up by one and
    // straight back down.
    Run("kept = Native.Counter(7) meta.__gc(kept)");
    EXPECT_EQ(Counter::live, before);
    EXPECT_NE(Fails("meta.__gc(kept)").find("__gc expects a live native object (got userdata)"),
              std::string::npos);
    // The collected object is no native object any more, neither to scripts nor to bound functions.
    EXPECT_NE(Fails("return kept.Value").find("attempt to index"), std::string::npos);
    EXPECT_NE(Fails("Native.Shape.KindOf(kept)").find("Shape expected"), std::string::npos);
    // Dropping the last reference and collecting must not lower the count again, which shows that
    // the object is destroyed only once.
    Run("kept = nil collectgarbage() collectgarbage()");
    EXPECT_EQ(Counter::live, before);
}

} // namespace
} // namespace lua::test
