/*
 * Maps template field names to members, so that templates can configure both components.
 * References to scene objects are read as path strings and looked up later by the component
 * itself, while numbers and the model's start position go straight into the public members. The
 * names come from RenderImageTexts.h and have to match the ones templates use.
 */
#include "Platform/Engine/ComponentType.h"
#include "Scripts/Framework/RenderImage/RenderImage.h"
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Scripts/Framework/RenderImage/RenderImageManager.h"
#include "Scripts/Framework/RenderImage/RenderImageTexts.h"

void RegisterRenderImageComponentTypes() {
    namespace texts = render_image_texts;
    using engine::ComponentType;
    using R = RenderImage;
    // The transforms are named by paths below the image's object, so every copy finds its own.
    ComponentType<R>(std::string(texts::kRenderImageComponent))
        .Field(std::string(texts::kFieldModelTrans), &R::modelTransPath)
        .Field(std::string(texts::kFieldBgModelTrans), &R::bgModelTransPath)
        .Field(std::string(texts::kFieldBgImageTrans), &R::bgImageTransPath)
        .Field(std::string(texts::kFieldModelInitPos), &R::ModelInitPos)
        .Field(std::string(texts::kFieldRotateSpeed), &R::RotateSpeed)
        .Field(std::string(texts::kFieldSwipeTweenDuration), &R::SwipeTweenDuration)
        .Field(std::string(texts::kFieldShadowDistance), &R::ShadowDistance)
        .Field(std::string(texts::kFieldSpringBackDuration), &R::springBackDuration);
    using M = RenderImageManager;
    // The light is stored as a path because the object it names can be looked up only in the
    // manager's own instance, which Init does.
    ComponentType<M>(std::string(texts::kManagerComponent))
        .Field(std::string(texts::kFieldCommonLight), &M::commonLightPath)
        .Field(std::string(texts::kFieldRenderImageTemplate), &M::RenderImageTemplate);
}
