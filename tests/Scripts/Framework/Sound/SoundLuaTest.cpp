/*
 * Drives the sound manager from Lua: the tests run scripts that set the manager's PlaySoundInLua
 * hook, then call PlaySoundById from C++, so the request crosses into the script and, where the
 * script plays a sound, comes back through manager:PlaySound. The bindings have to exist before a
 * script names them, so SetUp adds them right after the base fixture is ready. The manager is not
 * tied to the Lua environment, and one test closes the environment while the manager goes on.
 */
#include "tests/Scripts/Framework/Sound/SoundFixture.h"

#include "Platform/Lua/Environment.h"
#include "Scripts/Framework/Sound/SoundLua.h"

#include <gtest/gtest.h>

namespace {

class SoundLuaTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BindSoundManager(environment);
        BindPlaySoundParam(environment);
        BindSoundPlayer(environment);
    }

    void Run(const std::string& code) {
        // DoString hands back an error that tests true on failure. ASSERT_FALSE returns from this
        // helper alone, so the calling test carries on after a failed script.
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    lua::Environment environment;
};

TEST_F(SoundLuaTest, ScriptsInstallTheHookAndPlayThroughIt) {
    Run(R"(
        local manager = Native.SoundManager.Instance()
        ended = 0
        manager.PlaySoundInLua = function(soundId, position, follow)
            local param = Native.PlaySoundParam()
            param.id = soundId
            param.name = "blip"
            param.volume = 0.5
            param.pitch = 1
            param.isSync = true
            param.maxNum = 1
            param.onMusicComplete = function() ended = ended + 1 end
            return manager:PlaySound(param)
        end
        manager.SoundVolume = 0.5
        hookReadBack = manager.PlaySoundInLua ~= nil
    )");
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(1.0f, 2.0f, 3.0f), nullptr), 1);
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(0.0f), nullptr), 0) << "maxNum set by the script";
    // The script's volume 0.5 times the channel's SoundVolume 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(Source(0).GetVolume(), 0.25f);
    Seconds(1.0f);
    EXPECT_EQ(environment.Global().Get("ended").AsInteger(), 1);
    EXPECT_TRUE(environment.Global().Get("hookReadBack").AsBool());

    // Assigning nil has to empty the C++ hook itself, not wrap nil in a callable that would still
    // test true.
    Run("Native.SoundManager.Instance().PlaySoundInLua = nil");
    EXPECT_FALSE(Manager().PlaySoundInLua);
}

TEST_F(SoundLuaTest, AFailingScriptHookIsLoggedAndPlaysNothing) {
    Run("Native.SoundManager.Instance().PlaySoundInLua = function() error('no such sound') end");
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(0.0f), nullptr), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no such sound"));
}

// The manager outlives a restart: plays through the closed environment's hook play nothing, and a sound
// it started ends without its completion, all without an error, until the next environment sets its hook.
TEST_F(SoundLuaTest, TheHookAndCompletionsOfAClosedEnvironmentArePassedOver) {
    Run(R"(
        local manager = Native.SoundManager.Instance()
        manager.PlaySoundInLua = function(soundId, position, follow)
            local param = Native.PlaySoundParam()
            param.id = soundId
            param.name = "blip"
            param.isSync = true
            param.maxNum = 1
            param.onMusicComplete = function() end
            return manager:PlaySound(param)
        end
    )");
    EXPECT_EQ(Manager().PlaySoundById(3, glm::vec3(0.0f), nullptr), 1);
    environment.Dispose();
    // Cleared so that the final counts cover just what happens after the environment closed.
    log.Clear();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Manager().PlaySoundById(4, glm::vec3(0.0f), nullptr), 0);
    Seconds(1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);
}

} // namespace
