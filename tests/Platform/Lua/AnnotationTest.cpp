/*
 * Registers small C++ classes with the Lua binding and checks the annotation text generated from
 * them. Class collects constructors, fields, properties, methods and their descriptions,
 * AnnotationText renders one class by its Lua name, and WriteAnnotations writes the files to a
 * folder. The registration chain matters, because Doc describes the member registered just before
 * it. The sample types carry the signatures and initial values that the expected text is built
 * from.
 */
#include "LuaFixture.h"

#include "Platform/Lua/Annotation.h"
#include "Platform/Lua/Class.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lua::test {
namespace {

struct Sound {
    static Sound& Instance() {
        static Sound sound;
        return sound;
    }
    bool Play(const std::string&, float) { return true; }
    bool GetMute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    bool mute = false;
};

struct Loud : Sound {};

// A list of sounds, named in annotations as an array of the class.
struct Playlist {
    std::vector<Sound> sounds;
};

} // namespace
} // namespace lua::test

// A specialization has to be declared in a namespace enclosing the template, so the test
// namespaces are closed above and reopened below. It also has to come before the first use of this
// vector type in a binding.
template <> struct lua::Value<std::vector<lua::test::Sound>> {
    static int Score(lua_State*, int) { return -1; }
    static std::vector<lua::test::Sound> Get(lua_State* L, int idx) {
        detail::ThrowArgument(L, idx, "table");
    }
    static void Push(lua_State* L, const std::vector<lua::test::Sound>& sounds) {
        lua_createtable(L, static_cast<int>(sounds.size()), 0);
    }
    // Asks the element type for its name when called, so the array follows the name the class was
    // registered under: "Sound" gives "Sound[]".
    static std::string Doc() { return Value<lua::test::Sound>::Doc() + "[]"; }
};

namespace lua::test {
namespace {

// The initializers are what the value type test expects as defaults, such as 0.5 for volume and
// nil for the null owner. Changing one means changing the expected line there.
struct Param {
    int id = 0;
    float volume = 0.5f;
    std::string name;
    bool loop = true;
    Sound* owner = nullptr;
    int Get() const { return id; }
};

using AnnotationTest = LuaTest;

// Binary mode keeps the bytes as written, so comparing with the generated text is exact. A file
// that cannot be opened reads as an empty string, which the checks on its content then report.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The chain mixes documented and plain members on purpose. Play takes its parameter names from
// Doc, while Louder and Find fall back to arg1. Fields come before the functions, and the
// functions keep their order of registration.
TEST_F(AnnotationTest, WritesOneFilePerClassDeterministically) {
    Class<Sound>(L(), "Sound")
        .StaticProperty("Instance", &Sound::Instance)
        .Method("Play", &Sound::Play)
        .Doc("Plays a clip; false when it cannot.", {"clip", "volume"})
        .Property("Mute", &Sound::GetMute, &Sound::SetMute)
        .Doc("No sound while set.")
        .Method("Louder", [](Sound&, int steps) { return steps; })
        .Static("Find", [](int) -> Sound* { return nullptr; });
    Class<Loud, Sound>(L(), "Loud").Constructor<>();

    // The Sound& that Louder takes is the receiver, so it is left out of the parameters and the
    // function is written with a colon; the static Find gets a dot. A returned pointer may be nil
    // and reads "Sound?", whereas Instance returns a reference and reads "Sound".
    EXPECT_EQ(AnnotationText(env.GetCore(), "Sound"), std::string(names::kAnnotationHeader) +
                                                          "\n"
                                                          "---@class Sound\n"
                                                          "---@field Instance Sound\n"
                                                          "---@field Mute boolean No sound while set.\n"
                                                          "local Sound = {}\n"
                                                          "Native.Sound = Sound\n"
                                                          "\n"
                                                          "--- Plays a clip; false when it cannot.\n"
                                                          "---@param clip string\n"
                                                          "---@param volume number\n"
                                                          "---@return boolean\n"
                                                          "function Sound:Play(clip, volume) end\n"
                                                          "\n"
                                                          "---@param arg1 integer\n"
                                                          "---@return integer\n"
                                                          "function Sound:Louder(arg1) end\n"
                                                          "\n"
                                                          "---@param arg1 integer\n"
                                                          "---@return Sound?\n"
                                                          "function Sound.Find(arg1) end\n"
                                                          "\n");
    // The base class follows the colon, and the constructor adds the overload line that makes the
    // class callable.
    EXPECT_NE(
        AnnotationText(env.GetCore(), "Loud").find("---@class Loud : Sound\n---@overload fun(): Loud\n"),
        std::string::npos);

    // The process id keeps test runs that happen at the same time out of one another's folder;
    // leftovers under the same id are removed first.
    auto folder = std::filesystem::temp_directory_path() / ("lua-api-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WriteAnnotations(env.GetCore(), folder));
    const std::string space = ReadFile(folder / "Native.lua");
    EXPECT_NE(space.find("---@class Native.Types\n---@field Boolean Type\n"), std::string::npos) << space;
    EXPECT_NE(space.find("---@field Types Native.Types "), std::string::npos) << space;
    EXPECT_NE(space.find("---@field typeof fun(class: table): Type "), std::string::npos) << space;
    std::string first = ReadFile(folder / "Sound.lua");
    EXPECT_EQ(first, AnnotationText(env.GetCore(), "Sound"));
    // Loud is listed before Sound although it was registered after it, so the list does not follow
    // the order of registration.
    EXPECT_NE(ReadFile(folder / "Native.lua").find("---@field Loud Loud\n---@field Sound Sound\n"),
              std::string::npos);
    // Writing again over existing files must give the same content, with nothing appended.
    ASSERT_TRUE(WriteAnnotations(env.GetCore(), folder));
    EXPECT_EQ(ReadFile(folder / "Sound.lua"), first);
    std::filesystem::remove_all(folder);
}

TEST_F(AnnotationTest, ValueTypesStateTheDefaultsOfTheirFieldsAndSettableProperties) {
    Class<Sound>(L(), "Sound");
    // Getter and setter together make owner settable, so its default is stated. current has a
    // getter alone, so its line must end right after the type.
    Class<Param>(L(), "Param", Semantics::Value)
        .Constructor<>()
        .Field("id", &Param::id)
        .Field("volume", &Param::volume)
        .Field("name", &Param::name)
        .Field("loop", &Param::loop)
        .Property(
            "owner", [](const Param& p) { return p.owner; }, [](Param& p, Sound* s) { p.owner = s; })
        .Property("current", &Param::Get);
    const std::string text = AnnotationText(env.GetCore(), "Param");
    for (const char* line :
         {"---@field id integer Default: 0.\n", "---@field volume number Default: 0.5.\n",
          "---@field name string Default: \"\".\n", "---@field loop boolean Default: true.\n",
          "---@field owner Sound? Default: nil.\n", "---@field current integer\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

// A reference class that scripts make with Native.<name>() states what a new object holds, too;
// one without such a constructor states nothing.
TEST_F(AnnotationTest, ClassesThatScriptsMakeStateTheDefaultsOfTheirFields) {
    // Both structs hold the same initializer, so the registered constructor is the one difference
    // that can bring out the default.
    struct Made {
        float volume = 0.5f;
    };
    struct Held {
        float volume = 0.5f;
    };
    Class<Made>(L(), "Made").Constructor<>().Field("volume", &Made::volume);
    Class<Held>(L(), "Held").Field("volume", &Held::volume);
    EXPECT_NE(AnnotationText(env.GetCore(), "Made").find("---@field volume number Default: 0.5.\n"),
              std::string::npos);
    EXPECT_EQ(AnnotationText(env.GetCore(), "Held").find("Default:"), std::string::npos);
}

TEST_F(AnnotationTest, AnExtensionIsAStaticOfItsClassAndAMethodOfItsTarget) {
    Class<Sound>(L(), "Sound");
    // The first parameter, Sound&, picks the class that gains the method. As a static of Helpers
    // the function lists both parameters; as a method of Sound the receiver drops out, so the
    // number that was arg2 becomes arg1.
    Class<Param>(L(), "Helpers").Extension("Louder", [](Sound&, float by) { return by; });
    EXPECT_NE(AnnotationText(env.GetCore(), "Helpers")
                  .find("---@param arg1 Sound\n---@param arg2 number\n---@return number\n"
                        "function Helpers.Louder(arg1, arg2) end\n"),
              std::string::npos);
    EXPECT_NE(AnnotationText(env.GetCore(), "Sound")
                  .find("---@param arg1 number\n---@return number\nfunction Sound:Louder(arg1) end\n"),
              std::string::npos)
        << AnnotationText(env.GetCore(), "Sound");
}

TEST_F(AnnotationTest, AListOfAClassIsAnArrayOfItsLuaName) {
    Class<Sound>(L(), "Sound");
    // The getter returns the vector by value, so its annotation comes from the Value
    // specialization above and not from a registered class.
    Class<Playlist>(L(), "Playlist").Property("sounds", [](const Playlist& list) { return list.sounds; });
    EXPECT_NE(AnnotationText(env.GetCore(), "Playlist").find("---@field sounds Sound[]\n"), std::string::npos)
        << AnnotationText(env.GetCore(), "Playlist");
}

TEST_F(AnnotationTest, NamesMustCoverEveryParameterAndDescriptionsAreOneLine) {
    Class<Sound> sound(L(), "Sound");
    sound.Method("Play", &Sound::Play);
    // Play has two parameters and gets one name. Leaving out the names altogether, as the next
    // call does, is a separate case that falls back to numbered ones.
    EXPECT_THROW(sound.Doc("Plays.", {"clip"}), std::logic_error);
    // Descriptions are written into single Lua comment lines, so text after a line break would
    // land outside the comment.
    EXPECT_THROW(sound.Doc("Plays.\nLoudly."), std::logic_error);
    Class<Loud> loud(L(), "Loud");
    // Doc attaches to the last registered member, and a class that has just been opened has none.
    EXPECT_THROW(loud.Doc("Nothing registered yet."), std::logic_error);
}

} // namespace
} // namespace lua::test
