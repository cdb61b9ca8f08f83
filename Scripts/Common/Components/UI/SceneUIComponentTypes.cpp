/*
 * Makes SceneUIUpdater known to the engine under the same text that its Lua class uses.
 */
#include "Scripts/Common/Components/UI/SceneUIComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/UI/SceneUITexts.h"
#include "Scripts/Common/Components/UI/SceneUIUpdater.h"

void RegisterSceneUIComponentTypes() {
    engine::ComponentType<SceneUIUpdater>(scene_ui_texts::kSceneUIUpdater);
}
