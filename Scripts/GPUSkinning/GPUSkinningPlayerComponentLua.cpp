/*
 * Exposes the asset's guid and the player component to Lua; both Init forms share one name and
 * differ by their argument, and the last step allows scripts to add the component type.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Platform/Lua/Shared.h"
#include "Scripts/GPUSkinning/GPUSkinningLua.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

void BindGPUSkinningPlayerComponent(lua::Environment& environment) {
    lua_State* L = environment.State();
    namespace texts = gpuskinning_texts;
    using A = GPUSkinningAnimation;
    lua::Class<A, engine::Object>(L, texts::kLuaAnimation).Property("guid", [](const A& self) {
        return self.guid;
    });
    using P = GPUSkinningPlayerComponent;
    // Of the component's public settings only speed is bound; Update reads it on each call, so a
    // change from a script applies from the next one.
    lua::Class<P, engine::Component>(L, texts::kLuaComponent)
        .Method("Init", [](P& self) { self.Init(); })
        .Method("Init", [](P& self, std::shared_ptr<A> anim) { self.Init(std::move(anim)); })
        .Property("Player", &P::GetPlayer)
        .Method("DeletePlayer", &P::DeletePlayer)
        .Method("Update_Editor", &P::Update_Editor)
        .Field("speed", &P::speed);
    // Scripts make one with SceneObject:AddComponent.
    lua::ComponentTypes::Allow<P>();
}
