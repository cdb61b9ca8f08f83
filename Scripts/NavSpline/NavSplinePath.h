#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Spline/NativeSpline.h"
#include "Scripts/NavSpline/NavObjectAnimator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace spline {
class SplineContainer;
}

// Moves its own figure at constant speed along pieces of a container's splines that the scripts
// list, and reports the end. Its figure opens doors also while it stands.
class NavSplinePath : public engine::Component {
public:
    std::function<void()> OnComplete;

    void Init(spline::SplineContainer* splineContainer, engine::Component* animator, float speed,
              float switchRunSpeed);
    // Triples of (spline index, start knot, signed knot count; negative runs backward); a trailing
    // incomplete triple is ignored, and so is (logged) a triple that names no knots of the container.
    void StartNavigate(const std::vector<std::int32_t>& pathInfo);
    void SetPause(bool isPause);
    void StopNavigate();
    bool IsMoving() const { return isMoving; }
    bool IsPaused() const { return isPaused; }
    void ChangeAnimName(AnimId animId, const std::optional<std::string>& name);

    float GetDistance() const { return distance; }
    float GetPathLength() const { return path.GetLength(); }
    const NavObjectAnimator& GetAnimator() const { return objectAnimator; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Step(float dt);

    NavObjectAnimator objectAnimator;
    engine::Ref<spline::SplineContainer> container;
    spline::NativeSpline path;
    bool isMoving = false;
    bool isPaused = false;
    float speed = 0.0f;
    float distance = 0.0f;
};
