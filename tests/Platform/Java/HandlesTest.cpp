/*
 * Checks how Class and Object handles look up classes, fields and methods in the scripted Runtime,
 * and how they report failure. A test declares methods on a ScriptedObject, reaches it through a
 * Class and its static field, and calls it with typed arguments and an expected result kind.
 * Runtime is shared state that counts live handles and records calls and handle events, so the
 * fixture resets it around a test and expects a count of zero at the end. Lookup and call failures
 * surface as JavaException with a kind and a message.
 */
#include "Platform/Java/Handles.h"
#include "Platform/Java/Runtime.h"

#include <gtest/gtest.h>

namespace java {
namespace {

constexpr std::string_view kClass = "com.example.Probe";
constexpr std::string_view kField = "instance";

class HandlesTest : public ::testing::Test {
protected:
    // The tests and the static field share one probe object, so a method defined on it later in a
    // test is visible to calls that go through the field.
    void SetUp() override {
        Runtime::Reset();
        probe = std::make_shared<ScriptedObject>(std::string(kClass));
        Runtime::DefineClass(std::string(kClass));
        Runtime::SetStaticField(kClass, std::string(kField), probe);
    }
    void TearDown() override {
        // Read before the reset, while the count still shows what the test left open.
        EXPECT_EQ(Runtime::LiveHandles(), 0);
        Runtime::Reset();
    }

    // The four steps a client takes: class, static object, call, release both.
    static Result CallThrough(std::string_view method, Args args, ResultKind kind) {
        // Locals are destroyed in reverse order, so the object is released before its class, both
        // on return and when Call throws. The Result is built before either of them goes.
        Class cls(kClass);
        Object bridge = cls.GetStatic(kField);
        return bridge.Call(method, std::move(args), kind);
    }

    std::shared_ptr<ScriptedObject> probe;
};

// One row sets a declared signature against the arguments and result kind of a call; found says
// whether the two must match.
struct KindCase {
    const char* name;
    std::vector<ArgKind> declared;
    ResultKind declaredResult;
    Args passed;
    ResultKind asked;
    bool found;
};

// Kinds are compared without conversion: an int does not widen to a declared long, and asking for
// Void does not match a method that answers String. Null is accepted where a String is declared.
TEST_F(HandlesTest, MethodIsFoundOnlyWhenArgumentAndResultKindsAllMatch) {
    const std::vector<KindCase> cases = {
        {"no args void", {}, ResultKind::Void, {}, ResultKind::Void, true},
        {"text", {ArgKind::String}, ResultKind::Void, {Arg::String("a")}, ResultKind::Void, true},
        {"null counts as text", {ArgKind::String}, ResultKind::Void, {Arg::Null()}, ResultKind::Void, true},
        {"int", {ArgKind::Int}, ResultKind::Int, {Arg::Int(1)}, ResultKind::Int, true},
        {"long", {ArgKind::Long}, ResultKind::Long, {Arg::Long(1)}, ResultKind::Long, true},
        {"array", {ArgKind::StringArray}, ResultKind::Bool, {Arg::StringArray({})}, ResultKind::Bool, true},
        {"text result", {}, ResultKind::String, {}, ResultKind::String, true},
        {"int for long", {ArgKind::Long}, ResultKind::Void, {Arg::Int(1)}, ResultKind::Void, false},
        {"long for int", {ArgKind::Int}, ResultKind::Void, {Arg::Long(1)}, ResultKind::Void, false},
        {"text for array",
         {ArgKind::StringArray},
         ResultKind::Void,
         {Arg::String("a")},
         ResultKind::Void,
         false},
        {"array split in two",
         {ArgKind::StringArray},
         ResultKind::Void,
         {Arg::String("a"), Arg::String("b")},
         ResultKind::Void,
         false},
        {"missing arg",
         {ArgKind::String, ArgKind::Int},
         ResultKind::Void,
         {Arg::String("a")},
         ResultKind::Void,
         false},
        {"extra arg", {}, ResultKind::Void, {Arg::Int(1)}, ResultKind::Void, false},
        {"order swapped",
         {ArgKind::String, ArgKind::Int},
         ResultKind::Void,
         {Arg::Int(1), Arg::String("a")},
         ResultKind::Void,
         false},
        {"bool asked of int", {}, ResultKind::Int, {}, ResultKind::Bool, false},
        {"void asked of text", {}, ResultKind::String, {}, ResultKind::Void, false},
        {"long asked of int", {}, ResultKind::Int, {}, ResultKind::Long, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a null handler a matched call answers the default of its result kind, which is what
        // the success branch compares against.
        probe->Define("m", c.declared, c.declaredResult, nullptr);
        try {
            Result r = CallThrough("m", c.passed, c.asked);
            // Getting here means the lookup matched, so a row that should have failed is caught by
            // this check; the catch block does the reverse.
            EXPECT_TRUE(c.found);
            EXPECT_EQ(r, Result::Default(c.asked));
        } catch (const JavaException& e) {
            EXPECT_FALSE(c.found);
            EXPECT_EQ(e.Kind(), FailureKind::NoSuchMethod);
        }
        EXPECT_EQ(Runtime::LiveHandles(), 0);
        // Definitions of the same name add up as overloads, so the next row needs a fresh probe.
        // Otherwise "missing arg", which passes one string and asks for Void, would match the
        // method that the "text" row declared.
        probe = std::make_shared<ScriptedObject>(std::string(kClass));
        Runtime::SetStaticField(kClass, std::string(kField), probe);
    }
}

// Both definitions of "f" stay in force, and the argument kind alone picks between them, since the
// value 1 and the result kind are the same in both calls.
TEST_F(HandlesTest, OverloadsAreToldApartByKinds) {
    probe->Define("f", {ArgKind::Int}, ResultKind::String, [](const Args&) { return Result::String("int"); });
    probe->Define("f", {ArgKind::Long}, ResultKind::String,
                  [](const Args&) { return Result::String("long"); });
    EXPECT_EQ(CallThrough("f", {Arg::Int(1)}, ResultKind::String).AsString(), "int");
    EXPECT_EQ(CallThrough("f", {Arg::Long(1)}, ResultKind::String).AsString(), "long");
}

// The long is 2 to the 40th, doubled to 2 to the 41st, so a value cut to 32 bits anywhere on the
// way in or out would show. The null argument must reach the handler as an absent string, not as
// an empty one.
TEST_F(HandlesTest, HandlerSeesArgumentsAndAnswers) {
    Args seen;
    probe->Define("g", {ArgKind::String, ArgKind::Int, ArgKind::Long, ArgKind::StringArray}, ResultKind::Long,
                  [&](const Args& args) {
                      seen = args;
                      return Result::Long(args[2].AsLong() * 2);
                  });
    Args args = {Arg::Null(), Arg::Int(-7), Arg::Long(int64_t{1} << 40), Arg::StringArray({"x", "y"})};
    EXPECT_EQ(CallThrough("g", args, ResultKind::Long).AsLong(), int64_t{1} << 41);
    EXPECT_EQ(seen, args);
    EXPECT_FALSE(seen[0].AsString().has_value());
}

TEST_F(HandlesTest, FailuresCarryKindAndJavaMessageAndReleaseEveryHandle) {
    probe->Define("ok", {}, ResultKind::Void, nullptr);
    // An ordinary C++ exception from a handler must reach the caller as a JavaException of kind
    // Raised that carries its text.
    probe->Define("throws", {}, ResultKind::Void,
                  [](const Args&) -> Result { throw std::runtime_error("boom inside"); });
    probe->Define("injected", {}, ResultKind::Void, nullptr);
    probe->SetFailure("injected", JavaException(FailureKind::Raised, "java.io.IOException: disk"));

    // arrange breaks one link of the chain just before the call; messagePart is the piece of the
    // message that names the culprit.
    struct FailCase {
        const char* name;
        std::function<void()> arrange;
        std::string method;
        FailureKind kind;
        std::string messagePart;
    };
    const std::vector<FailCase> cases = {
        {"class missing", [] { Runtime::RemoveClass(kClass); }, "ok", FailureKind::ClassNotFound,
         std::string(kClass)},
        {"field missing", [] { Runtime::RemoveStaticField(kClass, kField); }, "ok", FailureKind::NoSuchField,
         std::string(kField)},
        {"field null", [] { Runtime::SetStaticField(kClass, std::string(kField), nullptr); }, "ok",
         FailureKind::NullField, std::string(kField)},
        {"method missing", [] {}, "absent", FailureKind::NoSuchMethod, "absent"},
        {"method raised", [] {}, "throws", FailureKind::Raised, "boom inside"},
        {"injected failure", [] {}, "injected", FailureKind::Raised, "java.io.IOException: disk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows remove the class, remove the field or set it to null, so both are put back
        // before arrange breaks something new. Arranging first would undo the row's own damage.
        Runtime::DefineClass(std::string(kClass));
        Runtime::SetStaticField(kClass, std::string(kField), probe);
        c.arrange();
        Runtime::ClearLog();
        try {
            CallThrough(c.method, {}, ResultKind::Void);
            // Without this a call that wrongly succeeds would skip the catch block and pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.Kind(), c.kind);
            EXPECT_NE(e.JavaMessage().find(c.messagePart), std::string::npos) << e.JavaMessage();
        }
        EXPECT_EQ(Runtime::LiveHandles(), 0);
    }
}

// Clearing the failure must bring back the handler defined before it, not a default answer: the
// result is 5, where a method without a handler would give the default Int.
TEST_F(HandlesTest, ClearedFailureAnswersAgain) {
    probe->Define("m", {}, ResultKind::Int, [](const Args&) { return Result::Int(5); });
    probe->SetFailure("m", JavaException(FailureKind::Raised, "x"));
    EXPECT_THROW(CallThrough("m", {}, ResultKind::Int), JavaException);
    probe->ClearFailure("m");
    EXPECT_EQ(CallThrough("m", {}, ResultKind::Int).AsInt(), 5);
}

TEST_F(HandlesTest, ObjectIsReleasedBeforeItsClassOnSuccessAndFailure) {
    probe->Define("ok", {}, ResultKind::Void, nullptr);
    const std::string object = std::string(kClass) + "." + std::string(kField);
    // The same four records are expected for success and failure, because a failed method lookup
    // happens after both handles are open and unwinding releases them in the same order.
    const std::vector<HandleRecord> expected = {
        {HandleEvent::ClassOpened, std::string(kClass)},
        {HandleEvent::ObjectOpened, object},
        {HandleEvent::ObjectReleased, object},
        {HandleEvent::ClassReleased, std::string(kClass)},
    };
    // Cleared before each of the two calls, so that the second comparison does not also see the
    // records of the first.
    Runtime::ClearLog();
    CallThrough("ok", {}, ResultKind::Void);
    EXPECT_EQ(Runtime::HandleEvents(), expected);

    Runtime::ClearLog();
    EXPECT_THROW(CallThrough("absent", {}, ResultKind::Void), JavaException);
    EXPECT_EQ(Runtime::HandleEvents(), expected);
}

// A move hands over the one live handle instead of opening another, so the count stays at 2 while
// the names change.
TEST_F(HandlesTest, MovedHandlesCountOnce) {
    {
        Class cls(kClass);
        Object a = cls.GetStatic(kField);
        EXPECT_EQ(Runtime::LiveHandles(), 2);
        Object b = std::move(a);
        Class other = std::move(cls);
        EXPECT_EQ(Runtime::LiveHandles(), 2);
        // Assigning over b opens a new object handle and has to release the one b held; a leak
        // would leave the count at 3.
        b = other.GetStatic(kField);
        EXPECT_EQ(Runtime::LiveHandles(), 2);
        // A moved-from Object holds nothing to call, and using it is a programming error: it
        // throws std::logic_error rather than a JavaException.
        EXPECT_THROW(a.CallVoid("ok"), std::logic_error);
    }
    EXPECT_EQ(Runtime::LiveHandles(), 0);
}

TEST_F(HandlesTest, CallLogKeepsClassFieldMethodArgumentsAndResultKindInOrder) {
    probe->Define("a", {ArgKind::String, ArgKind::Int}, ResultKind::Void, nullptr);
    probe->Define("b", {ArgKind::StringArray}, ResultKind::Bool, nullptr);
    Runtime::ClearLog();
    CallThrough("a", {Arg::String("t"), Arg::Int(3)}, ResultKind::Void);
    CallThrough("b", {Arg::StringArray({"p", "q"})}, ResultKind::Bool);
    // The arguments do not match the declared signature, yet the attempt is still logged with what
    // was passed, so the log holds three calls rather than two.
    EXPECT_THROW(CallThrough("a", {Arg::Int(3)}, ResultKind::Void), JavaException);
    const std::string cls(kClass), field(kField);
    const std::vector<CallRecord> expected = {
        {cls, field, "a", {Arg::String("t"), Arg::Int(3)}, ResultKind::Void},
        {cls, field, "b", {Arg::StringArray({"p", "q"})}, ResultKind::Bool},
        {cls, field, "a", {Arg::Int(3)}, ResultKind::Void},
    };
    EXPECT_EQ(Runtime::Calls(), expected);
}

} // namespace
} // namespace java

namespace java {
namespace {

// An object reached through a field, a call answering an object, a new object passed as an argument:
// every one is a handle of its own, released on its own.
TEST_F(HandlesTest, ObjectFieldsObjectAnswersAndNewObjectsAreHandlesOfTheirOwn) {
    auto window = std::make_shared<ScriptedObject>("android.view.Window");
    auto view = std::make_shared<ScriptedObject>("android.view.View");
    probe->SetField("window", window);
    // The view is captured by value, so the handler keeps it alive for as long as the window holds
    // the method.
    window->Define("getDecorView", {}, ResultKind::Object,
                   [view](const Args&) { return Result::Object(view); });
    std::shared_ptr<ScriptedObject> filled;
    view->Define("fill", {ArgKind::Object}, ResultKind::Void, [&filled](const Args& args) {
        filled = args[0].AsObject();
        return Result::Void();
    });
    Runtime::DefineClass("android.graphics.Rect");
    Runtime::DefineConstructor("android.graphics.Rect",
                               [] { return std::make_shared<ScriptedObject>("android.graphics.Rect"); });
    {
        Class cls(kClass);
        Object bridge = cls.GetStatic(kField);
        // The handle to the window is a temporary and is released at the end of this statement,
        // while the view it answered stays open in decor.
        Object decor = bridge.GetObject("window").CallObject("getDecorView");
        Object rect = Object::New("android.graphics.Rect");
        decor.CallVoid("fill", {rect.AsArg()});
        EXPECT_EQ(filled->ClassName(), "android.graphics.Rect");
        // The four are cls, bridge, decor and rect. The window's handle is gone already, and
        // passing rect as an argument opens no further one.
        EXPECT_EQ(Runtime::LiveHandles(), 4);
    }
    EXPECT_EQ(Runtime::LiveHandles(), 0);
}

TEST_F(HandlesTest, MissingOrNullObjectsFailAsJavaDoes) {
    probe->SetField("empty", nullptr);
    probe->Define("nothing", {}, ResultKind::Object, [](const Args&) { return Result::Object(nullptr); });
    // Turns a failing step into its kind. A step that does not throw gives Raised, which no check
    // below expects, so a missing failure is noticed too.
    const auto kindOf = [](auto step) {
        try {
            step();
        } catch (const JavaException& e) {
            return e.Kind();
        }
        return FailureKind::Raised;
    };
    Class cls(kClass);
    Object bridge = cls.GetStatic(kField);
    EXPECT_EQ(kindOf([&] { bridge.GetObject("absent"); }), FailureKind::NoSuchField);
    EXPECT_EQ(kindOf([&] { bridge.GetObject("empty"); }), FailureKind::NullField);
    // A method that answers null where an object is wanted is reported with the same kind as a
    // null field.
    EXPECT_EQ(kindOf([&] { bridge.CallObject("nothing"); }), FailureKind::NullField);
    EXPECT_EQ(kindOf([] { Object::New("android.graphics.Rect"); }), FailureKind::ClassNotFound);
    Runtime::DefineClass("android.graphics.Rect");
    // Defining the class is not enough to create an object: without a constructor the failure is
    // still ClassNotFound.
    EXPECT_EQ(kindOf([] { Object::New("android.graphics.Rect"); }), FailureKind::ClassNotFound);
}

} // namespace
} // namespace java
