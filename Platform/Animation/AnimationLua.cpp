/*
 * Exposes the animator, its controller, its state info and the curve types to Lua. Scripts reach
 * the same methods as C++ callers, so the animator's own rules on unknown states and on calls made
 * from notices apply to them too. Small lambdas stand in where a C++ signature has default
 * arguments or returns a pointer that Lua should not see.
 */
#include "Platform/Animation/AnimationLua.h"

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Animation/AnimationTexts.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

#include <string>

namespace animation {

void BindAnimation(lua::Environment& environment) {
    lua_State* L = environment.State();
    using A = Animator;
    using Info = AnimatorStateInfo;
    // State info is a snapshot filled when it is asked for, so a script has to ask again to see
    // later times.
    lua::Class<Info>(L, texts::kStateInfoClass, lua::Semantics::Value)
        .Field("fullPathHash", &Info::fullPathHash)
        .Field("shortNameHash", &Info::shortNameHash)
        .Field("normalizedTime", &Info::normalizedTime)
        .Field("length", &Info::length)
        .Field("speed", &Info::speed)
        .Field("loop", &Info::loop)
        .Method("IsName", [](const Info& info, const std::string& name) { return info.IsName(name); });
    // Scripts can read a controller's name and clip lengths; nothing here lets them build or
    // change one.
    lua::Class<AnimatorController>(L, texts::kControllerClass)
        .Property("name", [](const AnimatorController& controller) { return controller.GetName(); })
        .Method("GetClipLength", [](const AnimatorController& controller, const std::string& clip) {
            const AnimationClip* found = controller.FindClip(clip);
            // An unknown clip name yields 0, the same result as a clip of zero length.
            return found ? found->length : 0.0f;
        });
    // Default arguments are not part of a function's type, so each argument count of Play and
    // CrossFade gets its own lambda, once for names and once for the hashes that StringToHash
    // returns. Speed goes through SetSpeed because the clock rates must follow it. Lua's Update is
    // Advance, an immediate step on top of the frame's own.
    lua::Class<A, engine::Component>(L, texts::kAnimatorClass)
        .Static("StringToHash", [](const std::string& name) { return A::StringToHash(name); })
        .Property("speed", &A::GetSpeed, &A::SetSpeed)
        .Property("layerCount", &A::GetLayerCount)
        .Method("HasState", &A::HasState)
        .Method("Play", [](A& a, const std::string& name) { a.Play(name); })
        .Method("Play", [](A& a, const std::string& name, int layer) { a.Play(name, layer); })
        .Method("Play",
                [](A& a, const std::string& name, int layer, float time) { a.Play(name, layer, time); })
        .Method("Play", [](A& a, int32_t hash) { a.Play(hash); })
        .Method("Play", [](A& a, int32_t hash, int layer) { a.Play(hash, layer); })
        .Method("Play", [](A& a, int32_t hash, int layer, float time) { a.Play(hash, layer, time); })
        .Method("CrossFade",
                [](A& a, const std::string& name, float duration) { a.CrossFade(name, duration); })
        .Method("CrossFade", [](A& a, const std::string& name, float duration,
                                int layer) { a.CrossFade(name, duration, layer); })
        .Method("CrossFade", [](A& a, const std::string& name, float duration, int layer,
                                float offset) { a.CrossFade(name, duration, layer, offset); })
        .Method("CrossFade", [](A& a, int32_t hash, float duration) { a.CrossFade(hash, duration); })
        .Method("CrossFade",
                [](A& a, int32_t hash, float duration, int layer) { a.CrossFade(hash, duration, layer); })
        .Method("CrossFade", [](A& a, int32_t hash, float duration, int layer,
                                float offset) { a.CrossFade(hash, duration, layer, offset); })
        .Method("IsInTransition", &A::IsInTransition)
        .Method("GetCurrentAnimatorStateInfo", &A::GetCurrentAnimatorStateInfo)
        .Method("GetNextAnimatorStateInfo", &A::GetNextAnimatorStateInfo)
        .Method("Update", &A::Advance);
    // The default constructor gives a key with time, value and tangents at 0, to be filled field
    // by field.
    lua::Class<Keyframe>(L, texts::kKeyframeClass, lua::Semantics::Value)
        .Constructor<>()
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
    // AddKey returns the C++ index, counted from 0, and length is the number of keys, not a
    // duration.
    lua::Class<AnimationCurve>(L, texts::kCurveClass, lua::Semantics::Value)
        .Constructor<>()
        .Static("Linear", &AnimationCurve::Linear)
        .Method("AddKey", &AnimationCurve::AddKey)
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Property("length",
                  [](const AnimationCurve& curve) { return static_cast<int>(curve.GetKeys().size()); });
}

} // namespace animation
