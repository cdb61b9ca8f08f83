#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <vector>

namespace audio {

struct ConstraintSource {
    engine::Ref<engine::Transform> sourceTransform;
    float weight = 0.0f;
};

// Makes its object follow weighted source transforms. Kept as data: the headless build does not
// move the object; the component's enabled flag and constraintActive say whether it would.
class ParentConstraint : public engine::Component {
public:
    bool GetConstraintActive() const { return constraintActive; }
    void SetConstraintActive(bool value) { constraintActive = value; }

    int GetSourceCount() const { return static_cast<int>(sources.size()); }
    // Returns the new source's index.
    int AddSource(const ConstraintSource& source);
    // An index out of range logs an error and changes nothing.
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    const std::vector<ConstraintSource>& GetSources() const { return sources; }

private:
    bool CheckIndex(int index) const;

    bool constraintActive = false;
    std::vector<ConstraintSource> sources;
};

} // namespace audio
