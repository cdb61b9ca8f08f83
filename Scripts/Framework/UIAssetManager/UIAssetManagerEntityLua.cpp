/*
 * Lets scripts add, remove and query UI packages by name through the component's package manager.
 * The manager is fetched anew on each call, since it is gone once the component is destroyed;
 * adding then logs an error, removing does nothing and the query answers false.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerLua.h"
#include "Scripts/Framework/UIAssetManager/UIAssetTexts.h"

#include <string>

namespace {

namespace texts = uiassets::texts;
using E = UIAssetManagerEntity;

// One reference to the package; the callback hears whether it loaded. A failing callback is logged; one
// whose scripts a restart closed while the package loaded is dropped.
void AddPackageAsync(E& entity, const std::string& name, const lua::Function& callback) {
    ui::UIPackageManager* manager = entity.GetPackageManager();
    if (!manager) {
        Logger::LogError(texts::ErrNoManager, name);
        return;
    }
    // The lambda holds its own copies of callback and name because it can run after this function
    // has returned. The script gets a boolean, not the package: false stands for a null package.
    manager->AddPackageAsync(name, [callback, name](ui::UIPackage* package) {
        if (!callback.Alive())
            return;
        if (auto failure = callback.TryCall(package != nullptr))
            Logger::LogError(texts::ErrPackageCallback, name, failure->what());
    });
}

} // namespace

void BindUIAssetManagerEntity(lua::Environment& environment) {
    lua::Class<E, engine::Component>(environment.State(), std::string(texts::LuaEntity))
        .Method("AddPackageAsync", &AddPackageAsync)
        .Method("RemovePackage",
                [](E& entity, const std::string& name) {
                    if (ui::UIPackageManager* manager = entity.GetPackageManager())
                        manager->RemovePackage(name);
                })
        .Method("IsPackageLoaded", [](const E& entity, const std::string& name) {
            const ui::UIPackageManager* manager = entity.GetPackageManager();
            return manager && manager->IsPackageLoaded(name);
        });
}
