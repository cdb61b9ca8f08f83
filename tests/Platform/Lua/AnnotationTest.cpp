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

using AnnotationTest = LuaTest;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(AnnotationTest, WritesOneFilePerClassDeterministically) {
    Class<Sound>(L(), "Sound")
        .StaticProperty("Instance", &Sound::Instance)
        .Method("Play", &Sound::Play)
        .Property("Mute", &Sound::GetMute, &Sound::SetMute)
        .Static("Find", [](int) -> Sound* { return nullptr; });
    Class<Loud, Sound>(L(), "Loud").Constructor<>();

    EXPECT_EQ(AnnotationText(env.GetCore(), "Sound"), std::string(names::kAnnotationHeader) +
                                                          "\n"
                                                          "---@class Sound\n"
                                                          "---@field Instance Sound\n"
                                                          "---@field Mute boolean\n"
                                                          "local Sound = {}\n"
                                                          "Native.Sound = Sound\n"
                                                          "\n"
                                                          "---@param arg1 string\n"
                                                          "---@param arg2 number\n"
                                                          "---@return boolean\n"
                                                          "function Sound:Play(arg1, arg2) end\n"
                                                          "\n"
                                                          "---@param arg1 integer\n"
                                                          "---@return Sound?\n"
                                                          "function Sound.Find(arg1) end\n"
                                                          "\n");
    EXPECT_NE(
        AnnotationText(env.GetCore(), "Loud").find("---@class Loud : Sound\n---@overload fun(): Loud\n"),
        std::string::npos);

    auto folder = std::filesystem::temp_directory_path() / ("lua-api-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WriteAnnotations(env.GetCore(), folder));
    std::string first = ReadFile(folder / "Sound.lua");
    EXPECT_EQ(first, AnnotationText(env.GetCore(), "Sound"));
    EXPECT_NE(ReadFile(folder / "Native.lua").find("---@field Loud Loud\n---@field Sound Sound\n"),
              std::string::npos);
    ASSERT_TRUE(WriteAnnotations(env.GetCore(), folder));
    EXPECT_EQ(ReadFile(folder / "Sound.lua"), first);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace lua::test
