/*
 * Edits the constraint's list of sources by index, with one shared check that logs an index out of
 * range before the list is touched.
 */
#include "Platform/Audio/ParentConstraint.h"

#include "Platform/Audio/AudioTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"

#include <fmt/format.h>

namespace audio {

int ParentConstraint::AddSource(const ConstraintSource& source) {
    sources.push_back(source);
    return static_cast<int>(sources.size()) - 1;
}

bool ParentConstraint::CheckIndex(int index) const {
    if (index >= 0 && index < GetSourceCount()) {
        return true;
    }
    engine::LogSink::Write(engine::LogType::Error,
                           fmt::format(texts::ParentConstraintBadIndex, GetSceneObject().GetName(), index));
    return false;
}

void ParentConstraint::RemoveSource(int index) {
    if (CheckIndex(index)) {
        // Later sources move down by one, so indexes handed out by AddSource can shift: after
        // removing 0 of three, the old 2 is 1.
        sources.erase(sources.begin() + index);
    }
}

ConstraintSource ParentConstraint::GetSource(int index) const {
    // A bad index yields a default source with weight 0.
    return CheckIndex(index) ? sources[static_cast<size_t>(index)] : ConstraintSource{};
}

void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
    if (CheckIndex(index)) {
        sources[static_cast<size_t>(index)] = source;
    }
}

} // namespace audio
