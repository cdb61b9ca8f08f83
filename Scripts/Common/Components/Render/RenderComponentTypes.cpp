/*
 * Describes the small render components to the object template system, giving each a template name
 * and a list of field names tied to its public members. The strings come from
 * RenderComponentTexts.h, so a template and the code meet only through those constants.
 * ParticleQuality's entries are a struct of their own, and a FieldValue specialization turns each
 * of them into JSON and back.
 */
#include "Scripts/Common/Components/Render/RenderComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Common/Components/Render/LockRenderQueue.h"
#include "Scripts/Common/Components/Render/MaterialAnimation.h"
#include "Scripts/Common/Components/Render/ParticleChecker.h"
#include "Scripts/Common/Components/Render/ParticleQuality.h"
#include "Scripts/Common/Components/Render/PropertyBlockSetter.h"
#include "Scripts/Common/Components/Render/RenderComponentTexts.h"
#include "Scripts/Common/Components/Render/ShadowDistanceModifier.h"
#include "Scripts/Common/Components/Render/SwitchShadow.h"
#include "Scripts/Common/Components/Render/UVAnimation.h"

// A quality entry is an object {"HideNodes": [object references]}; a left-out list is empty.
template <> struct engine::FieldValue<ParticleQuality::QualityInfo> {
    using Nodes = std::vector<Ref<SceneObject>>;
    // The member is written even when the list is empty; the nodes go through the list's own
    // FieldValue with the same context.
    static nlohmann::json Write(const ParticleQuality::QualityInfo& info, FieldContext& context) {
        nlohmann::json object = nlohmann::json::object();
        object[render_component_texts::kFieldHideNodes] = FieldValue<Nodes>::Write(info.HideNodes, context);
        return object;
    }
    static ParticleQuality::QualityInfo Read(const nlohmann::json& value, const FieldContext& context) {
        // Anything but an object is refused, while {} is accepted and gives an entry that hides
        // nothing.
        if (!value.is_object())
            field_detail::Refuse("an object");
        ParticleQuality::QualityInfo info;
        // Indexing a const json with a missing key is not allowed, so the member is looked for
        // first.
        if (value.contains(render_component_texts::kFieldHideNodes))
            info.HideNodes = FieldValue<Nodes>::Read(value[render_component_texts::kFieldHideNodes], context);
        return info;
    }
};

void RegisterRenderComponentTypes() {
    namespace texts = render_component_texts;
    using engine::ComponentType;
    ComponentType<LockRenderQueue>(texts::kLockRenderQueue)
        .Field(texts::kFieldRenderQueue, &LockRenderQueue::renderQueue);
    using M = MaterialAnimation;
    // Shares the field names propertyType, Name and color with PropertyBlockSetter, so changing
    // one of those constants changes the template format of both.
    ComponentType<M>(texts::kMaterialAnimation)
        .Field(texts::kFieldMaterialIndex, &M::MaterialIndex)
        .Field(texts::kFieldPropertyType, &M::propertyType)
        .Field(texts::kFieldName, &M::Name)
        .Field(texts::kFieldColor, &M::color);
    ComponentType<ParticleChecker>(texts::kParticleChecker)
        .Field(texts::kFieldMaxSqrDistance, &ParticleChecker::MaxSqrDistance);
    // Relies on the FieldValue specialization for QualityInfo, which must stay declared ahead of
    // this use.
    ComponentType<ParticleQuality>(texts::kParticleQuality)
        .Field(texts::kFieldQualityLevels, &ParticleQuality::QualityLevels);
    using P = PropertyBlockSetter;
    ComponentType<P>(texts::kPropertyBlockSetter)
        .Field(texts::kFieldPropertyType, &P::propertyType)
        .Field(texts::kFieldName, &P::Name)
        .Field(texts::kFieldColor, &P::color);
    ComponentType<ShadowDistanceModifier>(texts::kShadowDistanceModifier)
        .Field(texts::kFieldShadowDistance, &ShadowDistanceModifier::ShadowDistance);
    ComponentType<SwitchShadow>(texts::kSwitchShadow)
        .Field(texts::kFieldShadowType, &SwitchShadow::ShadowType);
    using U = UVAnimation;
    ComponentType<U>(texts::kUVAnimation)
        .Field(texts::kFieldSpeed, &U::Speed)
        .Field(texts::kFieldDirection, &U::Direction)
        .Field(texts::kFieldTimeScale, &U::TimeScale)
        .Field(texts::kFieldPropertyName, &U::PropertyName);
}
