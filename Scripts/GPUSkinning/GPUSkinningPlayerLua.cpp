/*
 * Binds the player, its clips, its joints and two enums to Lua. Most player members are bound
 * directly, while clips go out as optional copies and joints as a new list. The start and end
 * events pass through ScriptClipListener, which wraps a Lua delegate for the callback's script
 * listener slot; reading the property unwraps it again, so a script gets back the delegate it set.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Delegate.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Shared.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/GPUSkinning/GPUSkinningLua.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayer.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerJoint.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

#include <optional>

namespace lua {
// The player's joints as a Lua list.
template <> struct Value<std::vector<GPUSkinningPlayerJoint*>> {
    static int Score(lua_State*, int) { return -1; }
    // Joint lists only go out to scripts: Get reads nothing from the stack and raises an argument
    // error.
    static std::vector<GPUSkinningPlayerJoint*> Get(lua_State* L, int idx) {
        detail::ThrowArgument(L, idx, "table");
    }
    // Builds a new table on each call, so a script that edits the list leaves the player's own
    // vector unchanged.
    static void Push(lua_State* L, const std::vector<GPUSkinningPlayerJoint*>& joints) {
        lua_createtable(L, static_cast<int>(joints.size()), 0);
        for (size_t i = 0; i < joints.size(); ++i) {
            Value<GPUSkinningPlayerJoint*>::Push(L, joints[i]);
            // Lua lists start at 1, so joints[0] goes to slot 1. The call pops the joint just
            // pushed and leaves the table on top for the next round.
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
    }
    static std::string Doc() { return Value<GPUSkinningPlayerJoint*>::Doc() + "[]"; }
};
} // namespace lua

namespace {

namespace texts = gpuskinning_texts;
using ClipDelegate = lua::Delegate<std::string>;

// A script's clip listener; a failure is logged so the player's step goes on.
struct ScriptClipListener {
    ClipDelegate delegate;
    // A view, not a copy: the text must outlive the listener. The setters below pass names from
    // texts.
    std::string_view role;
    void operator()(const std::string& clipName) const {
        // A result means the script failed; it is logged with the event's role and the clip name
        // and goes no further.
        if (auto failure = delegate.Invoke(clipName))
            Logger::LogError(texts::kErrListener, role, clipName, failure->what());
    }
};

ClipDelegate GetListener(const GPUSkinningAnimCallback& callback) {
    // target gives null when the slot is empty or holds another type of callable; the script then
    // reads an empty delegate.
    const auto* held = callback.GetScriptListener().target<ScriptClipListener>();
    return held ? held->delegate : ClipDelegate();
}

// Each assignment replaces the script's earlier listener, and an empty delegate clears the slot.
// Without that branch an empty delegate would be wrapped and invoked at every clip event.
void SetListener(GPUSkinningAnimCallback& callback, const ClipDelegate& delegate, std::string_view role) {
    if (delegate)
        callback.SetScriptListener(ScriptClipListener{delegate, role});
    else
        callback.SetScriptListener(nullptr);
}

void BindEnums(lua_State* L) {
    lua::Enum<GPUSkinningWrapMode>(L, texts::kLuaWrapMode)
        .Value("Once", GPUSkinningWrapMode::Once)
        .Value("Loop", GPUSkinningWrapMode::Loop);
    lua::Enum<GPUSKinningCullingMode>(L, texts::kLuaCullingMode)
        .Value("AlwaysAnimate", GPUSKinningCullingMode::AlwaysAnimate)
        .Value("CullUpdateTransforms", GPUSKinningCullingMode::CullUpdateTransforms)
        .Value("CullCompletely", GPUSKinningCullingMode::CullCompletely);
}

// Getters only: a script can read a clip's settings but has no setter for them, even on its own
// copy.
void BindClip(lua_State* L) {
    using C = GPUSkinningClip;
    // A copy per read: a script keeping it cannot outlive the asset.
    lua::Class<C>(L, texts::kLuaClip, lua::Semantics::Value)
        .Property("name", [](const C& self) { return self.name; })
        .Property("length", [](const C& self) { return self.length; })
        .Property("fps", [](const C& self) { return self.fps; })
        .Property("wrapMode", [](const C& self) { return self.wrapMode; })
        .Property("pixelSegmentation", [](const C& self) { return self.pixelSegmentation; })
        .Property("rootMotionEnabled", [](const C& self) { return self.rootMotionEnabled; })
        .Property("individualDifferenceEnabled",
                  [](const C& self) { return self.individualDifferenceEnabled; });
}

void BindJoint(lua_State* L) {
    using J = GPUSkinningPlayerJoint;
    // Transform goes through GetJointTransform, so it can be null for a destroyed joint.
    lua::Class<J, engine::Component>(L, texts::kLuaJoint)
        .Property("BoneIndex", &J::GetBoneIndex)
        .Property("BoneGUID", [](const J& self) { return self.GetBoneGUID(); })
        .Property("Transform", &J::GetJointTransform);
}

} // namespace

void BindGPUSkinningPlayer(lua::Environment& environment) {
    lua_State* L = environment.State();
    BindEnums(L);
    BindClip(L);
    BindJoint(L);
    using P = GPUSkinningPlayer;
    // Properties given a second function can be written from scripts, such as NormalizedTime,
    // Visible and the two events; those with a getter alone, such as TotalTime, are for reading.
    lua::Class<P, engine::Object>(L, texts::kLuaPlayer)
        .Method("Play", &P::Play)
        .Method("CrossFade", &P::CrossFade)
        .Method("Stop", &P::Stop)
        .Method("Resume", &P::Resume)
        .Method("Update", &P::Update)
        .Method("Update_Editor", &P::Update_Editor)
        .Method("SetLODMesh", &P::SetLODMesh)
        .Method("GetClip",
                [](const P& self, const std::string& name) -> std::optional<GPUSkinningClip> {
                    // An unknown name becomes an empty optional. The pointer is used just for the
                    // copy and never reaches the script.
                    const GPUSkinningClip* clip = self.GetClip(name);
                    return clip ? std::optional<GPUSkinningClip>(*clip) : std::nullopt;
                })
        .Method("GetCurrentTime", &P::GetCurrentTime)
        .Method("GetFrameIndex", &P::GetFrameIndex)
        .Property("TotalTime", &P::GetTotalTime)
        .Property("TotalFrame", &P::GetTotalFrame)
        .Property("NormalizedTime", &P::GetNormalizedTime, &P::SetNormalizedTime)
        .Property("IsTimeAtTheEndOfLoop", &P::IsTimeAtTheEndOfLoop)
        .Property("PlayingClipName", &P::GetPlayingClipName)
        .Property("WrapMode", &P::GetWrapMode)
        .Property("CullingMode", &P::GetCullingMode, &P::SetCullingMode)
        .Property("Visible", &P::GetVisible, &P::SetVisible)
        .Property("LODEnabled", &P::GetLODEnabled, &P::SetLODEnabled)
        .Property("RootMotionEnabled", &P::GetRootMotionEnabled, &P::SetRootMotionEnabled)
        .Property("Position", &P::GetPosition)
        .Property("LocalPosition", &P::GetLocalPosition)
        .Property("IsPlaying", &P::IsPlaying)
        .Property("Joints", &P::GetJoints)
        .Property(
            "onAnimStart", [](const P& self) { return GetListener(self.onAnimStart); },
            [](P& self, const ClipDelegate& delegate) {
                // The role serves the log text, where it tells a failing start listener from a
                // failing end listener.
                SetListener(self.onAnimStart, delegate, texts::kAnimStart);
            })
        .Property(
            "onAnimEnd", [](const P& self) { return GetListener(self.onAnimEnd); },
            [](P& self, const ClipDelegate& delegate) {
                SetListener(self.onAnimEnd, delegate, texts::kAnimEnd);
            });
}
