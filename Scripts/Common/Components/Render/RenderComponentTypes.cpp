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
    static nlohmann::json Write(const ParticleQuality::QualityInfo& info, FieldContext& context) {
        nlohmann::json object = nlohmann::json::object();
        object[render_component_texts::kFieldHideNodes] = FieldValue<Nodes>::Write(info.HideNodes, context);
        return object;
    }
    static ParticleQuality::QualityInfo Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_object())
            field_detail::Refuse("an object");
        ParticleQuality::QualityInfo info;
        if (value.contains(render_component_texts::kFieldHideNodes))
            info.HideNodes = FieldValue<Nodes>::Read(value[render_component_texts::kFieldHideNodes], context);
        return info;
    }
};

void RegisterRenderComponentTypes() {
    namespace texts = render_component_texts;
    using engine::ComponentType;
    ComponentType<LockRenderQueue>(texts::kLockRenderQueue)
        .Field("renderQueue", &LockRenderQueue::renderQueue);
    using M = MaterialAnimation;
    ComponentType<M>(texts::kMaterialAnimation)
        .Field("MaterialIndex", &M::MaterialIndex)
        .Field("propertyType", &M::propertyType)
        .Field("Name", &M::Name)
        .Field("color", &M::color);
    ComponentType<ParticleChecker>(texts::kParticleChecker)
        .Field("MaxSqrDistance", &ParticleChecker::MaxSqrDistance);
    ComponentType<ParticleQuality>(texts::kParticleQuality)
        .Field("QualityLevels", &ParticleQuality::QualityLevels);
    using P = PropertyBlockSetter;
    ComponentType<P>(texts::kPropertyBlockSetter)
        .Field("propertyType", &P::propertyType)
        .Field("Name", &P::Name)
        .Field("color", &P::color);
    ComponentType<ShadowDistanceModifier>(texts::kShadowDistanceModifier)
        .Field("ShadowDistance", &ShadowDistanceModifier::ShadowDistance);
    ComponentType<SwitchShadow>(texts::kSwitchShadow).Field("ShadowType", &SwitchShadow::ShadowType);
    using U = UVAnimation;
    ComponentType<U>(texts::kUVAnimation)
        .Field("Speed", &U::Speed)
        .Field("Direction", &U::Direction)
        .Field("TimeScale", &U::TimeScale)
        .Field("PropertyName", &U::PropertyName);
}
