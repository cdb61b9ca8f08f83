/*
 * Ties the member variables of the skinning components and their nested records to the names they
 * are registered under. The RecordMembers specialisations describe the plain structs, and
 * RegisterGPUSkinningComponents then registers six component types with their fields. Members are
 * named by pointer, so renaming one stops the build here, while changing the text of a name
 * constant still compiles and alters the registered name.
 */
#include "Scripts/GPUSkinning/GPUSkinningComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Engine/FieldRecord.h"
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

} // namespace

// A specialisation must be declared before the first use that would instantiate the template for
// the same type, so these stand above the registration function. The members tuple is constexpr
// and pairs each name with a member pointer, so it needs no set-up at run time.
template <> struct engine::RecordMembers<Connection> {
    static constexpr auto members = std::make_tuple(
        std::pair{gpuskinning_texts::kFieldFromAnimName, &Connection::FromAnimName},
        std::pair{gpuskinning_texts::kFieldToAnimName, &Connection::ToAnimName},
        std::pair{gpuskinning_texts::kFieldTransitionDuration, &Connection::TransitionDuration});
};
// kFieldTransitionDuration also serves Connection and RandomAnimation, and kFieldAnimName also
// serves RandomAnimation; changing either constant renames the field in each of them.
template <> struct engine::RecordMembers<Info> {
    static constexpr auto members =
        std::make_tuple(std::pair{gpuskinning_texts::kFieldAnimName, &Info::AnimName},
                        std::pair{gpuskinning_texts::kFieldDuration, &Info::Duration},
                        std::pair{gpuskinning_texts::kFieldTransitionDuration, &Info::TransitionDuration});
};
// kFieldFromAnimName is shared with Connection, so the two records change name together.
template <> struct engine::RecordMembers<Pair> {
    static constexpr auto members =
        std::make_tuple(std::pair{gpuskinning_texts::kFieldFromAnimName, &Pair::FromAnimName},
                        std::pair{gpuskinning_texts::kFieldTransitiveAnimName, &Pair::TransitiveAnimName});
};
template <> struct engine::RecordMembers<Random> {
    static constexpr auto members = std::make_tuple(
        std::pair{gpuskinning_texts::kFieldAnimName, &Random::AnimName},
        std::pair{gpuskinning_texts::kFieldTransitionAnimations, &Random::TransitionAnimations},
        std::pair{gpuskinning_texts::kFieldDisconnectAnimations, &Random::DisconnectAnimations},
        std::pair{gpuskinning_texts::kFieldWeight, &Random::Weight},
        std::pair{gpuskinning_texts::kFieldStayTimeRange, &Random::StayTimeRange},
        std::pair{gpuskinning_texts::kFieldTransitionDuration, &Random::TransitionDuration});
};
template <> struct engine::RecordMembers<Group> {
    static constexpr auto members =
        std::make_tuple(std::pair{gpuskinning_texts::kFieldMainAnimName, &Group::MainAnimName},
                        std::pair{gpuskinning_texts::kFieldRandomAnimations, &Group::RandomAnimations},
                        std::pair{gpuskinning_texts::kFieldRandomImmediate, &Group::RandomImmediate});
};

// A new component field needs a line here, and a new record member needs a pair in its
// specialisation above; one left out still compiles but stays unregistered.
void RegisterGPUSkinningComponents() {
    namespace texts = gpuskinning_texts;
    using engine::ComponentType;
    using P = GPUSkinningPlayerComponent;
    ComponentType<P>(texts::kComponentPlayer)
        .Field(texts::kFieldAnim, &P::anim)
        .Field(texts::kFieldDefaultPlayingClipIndex, &P::defaultPlayingClipIndex)
        .Field(texts::kFieldRootMotionEnabled, &P::rootMotionEnabled)
        .Field(texts::kFieldLodEnabled, &P::lodEnabled)
        .Field(texts::kFieldCullingMode, &P::cullingMode)
        .Field(texts::kFieldSpeed, &P::speed);
    ComponentType<GPUSkinningMesh>(texts::kComponentMesh)
        .Field(texts::kFieldMesh, &GPUSkinningMesh::mesh)
        .Field(texts::kFieldMaterial, &GPUSkinningMesh::material);
    ComponentType<GPUSkinningPlayerJoint>(texts::kComponentJoint)
        .Field(texts::kFieldBoneIndex, &GPUSkinningPlayerJoint::boneIndex)
        .Field(texts::kFieldBoneGUID, &GPUSkinningPlayerJoint::boneGUID);
    // The lookup map is not registered because Start builds it from this list, so the list has to
    // be filled before Start runs.
    ComponentType<GPUSkinningAnimationConnection>(texts::kComponentConnection)
        .Field(texts::kFieldAnimationConnections, &GPUSkinningAnimationConnection::AnimationConnections);
    ComponentType<GPUSkinningRandomAnimation>(texts::kComponentRandom)
        .Field(texts::kFieldAnimationGroups, &GPUSkinningRandomAnimation::AnimationGroups);
    ComponentType<GPUSkinningSequenceAnimation>(texts::kComponentSequence)
        .Field(texts::kFieldAnimations, &GPUSkinningSequenceAnimation::Animations);
}
