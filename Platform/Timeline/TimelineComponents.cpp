/*
 * Binds the director's asset and wrap mode to field names through its accessors, so writing the
 * asset field also runs the setter's stop.
 */
#include "Platform/Timeline/TimelineComponents.h"

#include "Platform/Engine/ComponentType.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Platform/Timeline/TimelineTexts.h"

namespace timeline {

void RegisterTimelineComponents() {
    using D = PlayableDirector;
    engine::ComponentType<D>(texts::kDirectorComponent)
        .Field(texts::kPlayableAsset, &D::GetPlayableAsset, &D::SetPlayableAsset)
        .Field(texts::kWrapMode, &D::GetWrapMode, &D::SetWrapMode);
}

} // namespace timeline
