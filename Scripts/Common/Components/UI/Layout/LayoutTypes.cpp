/*
 * Registers the two layout components under the names that templates use for them. Only
 * InputFieldLayout offers a field, simulateHeight, so a template can fix the height and bypass
 * Java.
 */
#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/UI/Layout/InputFieldLayout.h"
#include "Scripts/Common/Components/UI/Layout/LayoutLua.h"
#include "Scripts/Common/Components/UI/Layout/LayoutTexts.h"
#include "Scripts/Common/Components/UI/Layout/UIAdapter.h"

void RegisterLayoutComponentTypes() {
    namespace texts = layout_texts;
    engine::ComponentType<UIAdapter>(std::string(texts::kUIAdapterComponent));
    engine::ComponentType<InputFieldLayout>(std::string(texts::kInputFieldLayoutComponent))
        .Field(std::string(texts::kFieldSimulateHeight), &InputFieldLayout::simulateHeight);
}
