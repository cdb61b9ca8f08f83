/*
 * Exposes the particle system's settings and controls to Lua, with each control registered twice:
 * without arguments and with the with-children flag.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/RenderLua.h"

namespace render {

// A pointer to a member function does not carry its default arguments, so &P::Play needs the flag.
// The lambdas supply the short form by calling through C++, where the default of true applies;
// changing that default in the header changes the scripts' short form too.
void BindParticleSystems(lua::Environment& environment) {
    using P = ParticleSystem;
    // Each control without its flag reaches the children as well.
    lua::Class<P, engine::Component>(environment.State(), "ParticleSystem")
        .Property("startDelay", &P::GetStartDelay, &P::SetStartDelay)
        .Property("duration", &P::GetDuration, &P::SetDuration)
        .Property("loop", &P::GetLoop, &P::SetLoop)
        .Property("startLifetime", &P::GetStartLifetime, &P::SetStartLifetime)
        .Property("isPlaying", &P::IsPlaying)
        .Method("Play", [](P& system) { system.Play(); })
        .Method("Play", &P::Play)
        .Method("Stop", [](P& system) { system.Stop(); })
        .Method("Stop", &P::Stop)
        .Method("Clear", [](P& system) { system.Clear(); })
        .Method("Clear", &P::Clear)
        .Method("IsAlive", [](const P& system) { return system.IsAlive(); })
        .Method("IsAlive", &P::IsAlive);
    lua::ComponentTypes::Allow<P>();
}

} // namespace render
