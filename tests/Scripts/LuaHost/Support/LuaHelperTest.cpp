/*
 * Exercises the Lua helper that builds delegate and collection types, makes collection instances,
 * binds native methods to delegates and adds components. Small native classes are registered in
 * SetUp, and scripts reach the helper as H and the type table as T. Snippets leave results in Lua
 * globals, which the C++ side reads with Global or calls through Invoke. Bound methods write to
 * the shared list calls, so its content shows which overload ran, on which object and in which
 * order.
 */
#include "Scripts/LuaHost/Support/LuaHelper.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Lua/Callback.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/TypeObject.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <string>
#include <vector>

namespace {

// Targets of bound delegates; every call leaves a line in the journal.
std::vector<std::string> calls;

// Offers the shapes a delegate can meet: an overloaded method, a plain one, a static one, and one
// that is registered for calls but not for binding.
class Speaker {
public:
    virtual ~Speaker() = default;
    void Say(const std::string& text) { calls.push_back(name + " says " + text); }
    void Say(int32_t number) { calls.push_back(name + " says number " + std::to_string(number)); }
    void Wave() { calls.push_back(name + " waves"); }
    static void Announce(int32_t a, const std::string& b) {
        calls.push_back("announce " + std::to_string(a) + b);
    }
    int32_t Loud() { return 1; }
    // Singer does not change this, so its lines in the journal begin with "speaker" too; the
    // method is told by the rest of the text.
    std::string name = "speaker";
};

class Singer : public Speaker {
public:
    void Sing(float pitch, bool loud) {
        calls.push_back(name + " sings " + std::to_string(pitch) + (loud ? " loud" : ""));
    }
    // Hides the base method rather than overriding it, since Wave is not virtual. Which of the two
    // runs depends on the class whose registration the delegate was made from.
    void Wave() { calls.push_back(name + " waves back"); }
};

// A component that scripts may add by type.
class Badge : public engine::Component {};

class LuaHelperTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        // The journal is shared by the tests in this file, so lines from an earlier one must go.
        calls.clear();
        lua::BindScene(env);
        BindLuaHelper(env);
        lua::Class<Speaker>(L(), "Speaker")
            .Constructor<>()
            .Bindable("Say", static_cast<void (Speaker::*)(const std::string&)>(&Speaker::Say))
            .Bindable("Say", static_cast<void (Speaker::*)(int32_t)>(&Speaker::Say))
            .Bindable("Wave", &Speaker::Wave)
            .Method("Loud", &Speaker::Loud)
            .BindableStatic("Announce", &Speaker::Announce);
        // Naming Speaker as the base lets a Singer use what Speaker registered, such as Say, while
        // its own Wave takes precedence.
        lua::Class<Singer, Speaker>(L(), "Singer")
            .Constructor<>()
            .Bindable("Sing", &Singer::Sing)
            .Bindable("Wave", &Singer::Wave);
        lua::Class<Badge, engine::Component>(L(), "Badge");
        lua::ComponentTypes::Allow<Badge>();
        Run("H, T = Native.LuaHelper, Native.Types");
    }

    struct Case {
        const char* code;
        const char* error;
    };
    // Each snippet fails with a message that holds its error text.
    template <size_t N> void ExpectErrors(const Case (&cases)[N]) {
        // EXPECT lets the remaining snippets run after a mismatch, and the code is printed with
        // the message to show which one differed.
        for (const Case& c : cases) {
            std::string message = Fails(c.code);
            EXPECT_NE(message.find(c.error), std::string::npos) << c.code << " -> " << message;
        }
    }

    // Invokes the delegate a script left in a global.
    std::string Invoke(const std::string& global, std::vector<lua::Any> arguments) {
        // The callback is read from the stack and stays usable after the pop. An empty result
        // means that the call succeeded; otherwise it is the error text.
        lua_getglobal(L(), global.c_str());
        lua::Callback callback = lua::Value<lua::Callback>::Get(L(), -1);
        lua_pop(L(), 1);
        auto error = callback.Invoke(arguments);
        return error ? error->Message() : "";
    }
};

// Two makers with five parameter lists give ten entries. An entry is "ok" when the name fits and
// the actual name when it does not, so a failure shows what was made. A nil list and an empty one
// both stand for no parameters.
TEST_F(LuaHelperTest, TheDelegateMakersGiveOneTypePerParameterList) {
    Run(R"(
        local cases = {
            {nil, ""},
            {{}, ""},
            {{T.Int32}, "<Int32>"},
            {{T.Int32, T.String}, "<Int32, String>"},
            {{T.Int32, T.String, T.Boolean}, "<Int32, String, Boolean>"},
        }
        names = {}
        same = true
        for _, maker in ipairs({{H.MakeGenericCallbackType, "Callback"}, {H.MakeGenericActionType, "Action"}}) do
            for _, case in ipairs(cases) do
                local made = maker[1](case[1])
                names[#names + 1] = made.Name == maker[2] .. case[2] and "ok" or made.Name
                same = same and rawequal(made, maker[1](case[1]))
            end
        end
        same = same and rawequal(H.MakeGenericCallbackType({T.Int32}), Native.Type.Callback(T.Int32))
        distinct = not rawequal(H.MakeGenericCallbackType({T.Int32}), H.MakeGenericActionType({T.Int32}))
        names = table.concat(names, " ")
    )");
    EXPECT_EQ(Global("names").AsString(), "ok ok ok ok ok ok ok ok ok ok");
    EXPECT_TRUE(Global("same").AsBool()) << "instantiations keep their identity";
    EXPECT_TRUE(Global("distinct").AsBool()) << "the two families are different types";
    for (const char* maker : {"MakeGenericCallbackType", "MakeGenericActionType"}) {
        // Four types are one more than a delegate may have. The call with {1, 2} has to fail as
        // well, since numbers are not types, but its message is left open.
        std::string message = Fails(std::string("H.") + maker + "({T.Int32, T.Int32, T.Int32, T.Int32})");
        EXPECT_NE(message.find("4 given, 3 expected"), std::string::npos) << message;
        Fails(std::string("H.") + maker + "({1, 2})");
    }
}

TEST_F(LuaHelperTest, CollectionTypesAreInternedAndTheirInstancesFitItems) {
    Run(R"(
        local listType = H.MakeGenericListType(T.Int32)
        sameList = rawequal(listType, H.MakeGenericListType(T.Int32))
        listName = listType.Name
        dictName = H.MakeGenericDictionaryType(T.String, listType).Name
        local list = H.CreateListInstance(T.Int32)
        listTyped = rawequal(list.Type, listType)
        list:Add(1) list:Add(2.0) list:Insert(0, 5) list:Set(2, 7)
        listText = list.Count .. ":" .. list:Get(0) .. "," .. list:Get(1) .. "," .. math.type(list:Get(2)) .. list:Get(2)
        has7 = list:Contains(7)
        list:RemoveAt(0)
        afterRemove = list.Count .. ":" .. list:Get(0)
        local dict = H.CreateDictionaryInstance(T.String, T.Double)
        dict:Add("a", 1) dict:Set("b", 2.5) dict:Set("a", 3)
        dictText = dict.Count .. ":" .. dict:Get("a") .. "," .. dict:Get("b")
        removed = dict:Remove("a") and not dict:ContainsKey("a")
        local floats = H.CreateDictionaryInstance(T.Double, T.String)
        floats:Add(1.5, "x")
        nanMisses = not floats:ContainsKey(0/0) and not floats:Remove(0/0) and floats:Get(1.5) == "x"
        local array = H.CreateArrayInstance(T.Boolean, 3)
        array:Set(1, true)
        arrayText = array.Type.Name .. " " .. array.Length .. ":" .. tostring(array:Get(0)) .. tostring(array:Get(1))
        ints = H.CreateArrayInstance(T.Int32, 2):Get(1)
        objects = H.CreateArrayInstance(H.MakeGenericListType(T.String), 1):Get(0)
        empty = H.CreateArrayInstance(T.String, 0).Length
    )");
    EXPECT_TRUE(Global("sameList").AsBool());
    EXPECT_EQ(Global("listName").AsString(), "List<Int32>");
    EXPECT_EQ(Global("dictName").AsString(), "Dictionary<String, List<Int32>>");
    EXPECT_TRUE(Global("listTyped").AsBool());
    // The list goes from 1,2 to 5,1,2 after the insert and to 5,1,7 after the set. math.type shows
    // that the items are stored as integers, although 2.0 was added as a float.
    EXPECT_EQ(Global("listText").AsString(), "3:5,1,integer7");
    EXPECT_TRUE(Global("has7").AsBool());
    // Removing index 0 drops the 5 and moves the rest down, so two items remain and the first is
    // 1.
    EXPECT_EQ(Global("afterRemove").AsString(), "2:1");
    // Set replaces the value of "a" and adds the missing key "b", so the count stays at 2. The
    // values are doubles, so the integer 3 reads back as 3.0.
    EXPECT_EQ(Global("dictText").AsString(), "2:3.0,2.5");
    EXPECT_TRUE(Global("removed").AsBool());
    // Looking up or removing NaN simply finds nothing and leaves the other keys alone, whereas
    // storing under NaN is an error, as a case below shows.
    EXPECT_TRUE(Global("nanMisses").AsBool());
    // New array items start with the default of their type: false here, 0 for Int32 and nil for a
    // list type. Indexes count from 0, so Set(1, true) changes the second item.
    EXPECT_EQ(Global("arrayText").AsString(), "Boolean[] 3:falsetrue");
    EXPECT_EQ(Global("ints").AsInteger(), 0);
    EXPECT_TRUE(Global("objects").IsNil());
    EXPECT_EQ(Global("empty").AsInteger(), 0);

    // Several values lie just past a limit: 256 for a Byte, index 2 in an array of two, 1048577
    // items where 1048576 are allowed. 2147483648 does not even fit an int32, so it fails with a
    // different message, before the item limit is looked at.
    const Case cases[] = {
        {"H.CreateListInstance(T.Int32):Add('x')", "a string value is not a Int32"},
        {"H.CreateListInstance(T.Byte):Add(256)", "a number value is not a Byte"},
        {"H.CreateListInstance(T.Int32):Get(0)", "index 0 out of range (count 0)"},
        {"H.CreateListInstance(T.Int32):Insert(-1, 1)", "index -1 out of range"},
        {"local d = H.CreateDictionaryInstance(T.Int32, T.Int32) d:Add(1, 1) d:Add(1, 2)",
         "has the key 1 already"},
        {"H.CreateDictionaryInstance(T.String, T.Int32):Get('k')", "has no key k"},
        {"H.CreateDictionaryInstance(T.Object, T.Int32):Set(nil, 1)", "cannot be nil"},
        {"H.CreateDictionaryInstance(T.Double, T.Int32):Set(0/0, 1)", "cannot be NaN"},
        {"H.CreateArrayInstance(T.Int32, 2):Set(2, 1)", "index 2 out of range (count 2)"},
        // Native integers of scripts stop below 2^63, unsigned ones too.
        {"H.CreateArrayInstance(T.UInt64, 1):Set(0, 1e19)", "a number value is not a UInt64"},
        {"H.CreateListInstance(T.UInt64):Add(2.0^63)", "a number value is not a UInt64"},
        {"H.CreateArrayInstance(T.Int32, -1)", "-1 items asked, 0 to 1048576 allowed"},
        {"H.CreateArrayInstance(T.Int32, 1048577)", "1048577 items asked"},
        {"H.CreateArrayInstance(T.Int32, 2147483648)", "out of range for int32"},
    };
    ExpectErrors(cases);
}

TEST_F(LuaHelperTest, DelegatesBindOnlyRegisteredMethodsByTheRulesOfOverloads) {
    Run(R"(
        local speaker = Native.Speaker()
        byText = H.CreateCallbackDelegate(speaker, "Say", {T.String})
        byNumber = H.CreateActionDelegate(speaker, "Say", {T.Int32})
        wave = H.CreateActionDelegate(speaker, "Wave")
        announce = H.CreateCallbackDelegate(Native.typeof(Native.Speaker), "Announce", {T.Int32, T.String})
        local singer = Native.Singer()
        sing = H.CreateActionDelegate(singer, "Sing", {T.Single, T.Boolean})
        inherited = H.CreateActionDelegate(singer, "Say", {T.String})
        hidden = H.CreateActionDelegate(singer, "Wave", nil)
        types = byText.Type.Name .. " " .. byNumber.Type.Name .. " " .. wave.Type.Name .. " " .. sing.Type.Name
    )");
    // The family comes from the maker and the parameters from the method that was chosen, so the
    // two Say delegates have different types.
    EXPECT_EQ(Global("types").AsString(), "Callback<String> Action<Int32> Action Action<Single, Boolean>");
    EXPECT_EQ(Invoke("byText", {"hi"}), "");
    EXPECT_EQ(Invoke("byNumber", {int64_t{3}}), "");
    EXPECT_EQ(Invoke("wave", {}), "");
    EXPECT_EQ(Invoke("announce", {int64_t{1}, "b"}), "");
    EXPECT_EQ(Invoke("sing", {0.5, true}), "");
    EXPECT_EQ(Invoke("inherited", {"la"}), "");
    EXPECT_EQ(Invoke("hidden", {}), "");
    // "inherited" runs the base Say on a Singer, and "hidden" runs Singer's own Wave, hence "waves
    // back". A delegate to the base method would have left "speaker waves".
    EXPECT_EQ(calls, (std::vector<std::string>{"speaker says hi", "speaker says number 3", "speaker waves",
                                               "announce 1b", "speaker sings 0.500000 loud",
                                               "speaker says la", "speaker waves back"}));
    // Arguments are checked against the delegate's parameters when it is called, and a mismatch
    // comes back as an error text without reaching the method.
    EXPECT_EQ(Invoke("byNumber", {"x"}), "callback Action<Int32>: argument 1 is not a Int32");

    // A missing list and an empty one do not choose between overloads. A listed type must match
    // exactly, so Double finds no Say although Int32 is there. A static method needs the type as
    // its target and an instance method needs an object; the wrong one is reported as not fitting.
    const Case cases[] = {
        {"H.CreateCallbackDelegate(Native.Speaker(), 'Say')",
         "Speaker.Say has 2 overloads; give the parameter types"},
        {"H.CreateCallbackDelegate(Native.Speaker(), 'Say', {})", "Speaker.Say has 2 overloads"},
        {"H.CreateActionDelegate(Native.Speaker(), 'Say', {T.Double})",
         "Speaker has no bindable method Say(Double)"},
        {"H.CreateActionDelegate(Native.Speaker(), 'Sing', {T.Single, T.Boolean})",
         "Speaker has no bindable method Sing"},
        {"H.CreateActionDelegate(Native.Speaker(), 'Loud')", "Speaker has no bindable method Loud"},
        {"H.CreateActionDelegate(Native.Singer(), 'Sing')", "Singer.Sing does not fit Action"},
        {"H.CreateActionDelegate(Native.Speaker(), 'Announce', {T.Int32, T.String})",
         "Speaker.Announce does not fit"},
        {"H.CreateActionDelegate(Native.typeof(Native.Speaker), 'Wave')", "Speaker.Wave does not fit Action"},
        {"H.CreateActionDelegate(T.Int32, 'Wave')", "Int32 is not a class"},
        {"H.CreateActionDelegate({}, 'Wave')", "a table is not a native object"},
        {"H.CreateActionDelegate(Native.Speaker(), 'Say', {T.Int32, T.Int32, T.Int32, T.Int32})", "4 given"},
    };
    ExpectErrors(cases);
}

TEST_F(LuaHelperTest, ADelegateOnADestroyedTargetFailsWhenCalledAndDiesWithItsEnvironment) {
    auto* object = engine::SceneObject::Create("holder");
    Run(R"(
        local go = Native.SceneObject.Find("holder")
        setActive = H.CreateActionDelegate(go, "SetActive", {T.Boolean})
    )");
    EXPECT_EQ(Invoke("setActive", {false}), "");
    EXPECT_FALSE(object->IsActiveSelf());
    engine::SceneObject::DestroyImmediate(object);
    // The delegate does not keep its object alive. Calling it after the object is destroyed gives
    // an error that says so.
    EXPECT_NE(Invoke("setActive", {true}).find("destroyed"), std::string::npos);

    lua_getglobal(L(), "setActive");
    // The callback is taken out before Dispose, as the global can no longer be read afterwards.
    lua::Callback kept = lua::Value<lua::Callback>::Get(L(), -1);
    lua_pop(L(), 1);
    env.Dispose();
    auto error = kept.Invoke(std::vector<lua::Any>{true});
    ASSERT_TRUE(error);
    // The target is gone as well by now, but the message about the environment is the one
    // reported.
    EXPECT_EQ(error->Message(), "the Lua environment is disposed");
}

TEST_F(LuaHelperTest, AddMissingComponentAddsOnceAndIsAnOperationOfSceneObjects) {
    auto* object = engine::SceneObject::Create("figure");
    // Counting from the state after creation keeps the test independent of the components a new
    // object already has.
    const size_t before = object->GetComponentCount();
    Run(R"(
        local figure = Native.SceneObject.Find("figure")
        local first = figure:AddMissingComponent(Native.typeof(Native.Badge))
        same = rawequal(first, H.AddMissingComponent(figure, Native.typeof(Native.Badge)))
    )");
    EXPECT_TRUE(Global("same").AsBool());
    // The method on the object and the helper function are both called, yet just one component is
    // added: the second call returns the first one's Badge.
    EXPECT_EQ(object->GetComponentCount(), before + 1);
    // Int32 is a known type but not a component, so the call must fail and name it.
    EXPECT_NE(
        Fails("Native.SceneObject.Find('figure'):AddMissingComponent(Native.Types.Int32)").find("Int32"),
        std::string::npos);
}

} // namespace
