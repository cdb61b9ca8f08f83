#include "Scripts/GPUSkinning/GPUSkinningComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/GPUSkinning/GPUSkinningAnimationConnection.h"
#include "Scripts/GPUSkinning/GPUSkinningMesh.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerJoint.h"
#include "Scripts/GPUSkinning/GPUSkinningRandomAnimation.h"
#include "Scripts/GPUSkinning/GPUSkinningSequenceAnimation.h"
#include "Scripts/GPUSkinning/GPUSkinningTexts.h"

#include <tuple>
#include <utility>

namespace {

using Pair = GPUSkinningRandomAnimation::AnimationPair;
using Random = GPUSkinningRandomAnimation::RandomAnimation;
using Group = GPUSkinningRandomAnimation::AnimationGroup;
using Connection = GPUSkinningAnimationConnection::Connection;
using Info = GPUSkinningSequenceAnimation::AnimationInfo;

// The serialized members of a nested record, by name.
template <class R> struct RecordMembers;
template <> struct RecordMembers<Connection> {
    static constexpr auto members =
        std::make_tuple(std::pair{"FromAnimName", &Connection::FromAnimName},
                        std::pair{"ToAnimName", &Connection::ToAnimName},
                        std::pair{"TransitionDuration", &Connection::TransitionDuration});
};
template <> struct RecordMembers<Info> {
    static constexpr auto members =
        std::make_tuple(std::pair{"AnimName", &Info::AnimName}, std::pair{"Duration", &Info::Duration},
                        std::pair{"TransitionDuration", &Info::TransitionDuration});
};
template <> struct RecordMembers<Pair> {
    static constexpr auto members =
        std::make_tuple(std::pair{"FromAnimName", &Pair::FromAnimName},
                        std::pair{"TransitiveAnimName", &Pair::TransitiveAnimName});
};
template <> struct RecordMembers<Random> {
    static constexpr auto members = std::make_tuple(
        std::pair{"AnimName", &Random::AnimName},
        std::pair{"TransitionAnimations", &Random::TransitionAnimations},
        std::pair{"DisconnectAnimations", &Random::DisconnectAnimations},
        std::pair{"Weight", &Random::Weight}, std::pair{"StayTimeRange", &Random::StayTimeRange},
        std::pair{"TransitionDuration", &Random::TransitionDuration});
};
template <> struct RecordMembers<Group> {
    static constexpr auto members = std::make_tuple(std::pair{"MainAnimName", &Group::MainAnimName},
                                                    std::pair{"RandomAnimations", &Group::RandomAnimations},
                                                    std::pair{"RandomImmediate", &Group::RandomImmediate});
};

template <class R, class = void> struct IsRecord : std::false_type {};
template <class R> struct IsRecord<R, std::void_t<decltype(RecordMembers<R>::members)>> : std::true_type {};

} // namespace

// A nested record is a JSON object of its members; a left-out member keeps its default.
template <class R> struct engine::FieldValue<R, std::enable_if_t<IsRecord<R>::value>> {
    static nlohmann::json Write(const R& record, FieldContext& context) {
        nlohmann::json object = nlohmann::json::object();
        std::apply(
            [&](const auto&... member) {
                ((object[member.first] =
                      FieldValue<std::remove_cvref_t<decltype(record.*member.second)>>::Write(
                          record.*member.second, context)),
                 ...);
            },
            RecordMembers<R>::members);
        return object;
    }
    static R Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_object())
            field_detail::Refuse("an object");
        R record;
        std::apply(
            [&](const auto&... member) {
                ((value.contains(member.first)
                      ? void(record.*member.second =
                                 FieldValue<std::remove_cvref_t<decltype(record.*member.second)>>::Read(
                                     value[member.first], context))
                      : void()),
                 ...);
            },
            RecordMembers<R>::members);
        return record;
    }
};

void RegisterGPUSkinningComponents() {
    namespace texts = gpuskinning_texts;
    using engine::ComponentType;
    using P = GPUSkinningPlayerComponent;
    ComponentType<P>(texts::kComponentPlayer)
        .Field("anim", &P::anim)
        .Field("defaultPlayingClipIndex", &P::defaultPlayingClipIndex)
        .Field("rootMotionEnabled", &P::rootMotionEnabled)
        .Field("lodEnabled", &P::lodEnabled)
        .Field("cullingMode", &P::cullingMode)
        .Field("speed", &P::speed);
    ComponentType<GPUSkinningMesh>(texts::kComponentMesh)
        .Field("mesh", &GPUSkinningMesh::mesh)
        .Field("material", &GPUSkinningMesh::material);
    ComponentType<GPUSkinningPlayerJoint>(texts::kComponentJoint)
        .Field("boneIndex", &GPUSkinningPlayerJoint::boneIndex)
        .Field("boneGUID", &GPUSkinningPlayerJoint::boneGUID);
    ComponentType<GPUSkinningAnimationConnection>(texts::kComponentConnection)
        .Field("AnimationConnections", &GPUSkinningAnimationConnection::AnimationConnections);
    ComponentType<GPUSkinningRandomAnimation>(texts::kComponentRandom)
        .Field("AnimationGroups", &GPUSkinningRandomAnimation::AnimationGroups);
    ComponentType<GPUSkinningSequenceAnimation>(texts::kComponentSequence)
        .Field("Animations", &GPUSkinningSequenceAnimation::Animations);
}
