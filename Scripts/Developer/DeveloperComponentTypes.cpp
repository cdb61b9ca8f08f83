#include "Scripts/Developer/DeveloperComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Developer/DeveloperTexts.h"
#include "Scripts/Developer/UICameraEditor.h"

void RegisterDeveloperComponentTypes() {
    namespace texts = developer_texts;
    engine::ComponentType<UICameraEditor>(texts::kUICameraEditor)
        .Field(texts::kIsHidden, &UICameraEditor::isHidden);
}
