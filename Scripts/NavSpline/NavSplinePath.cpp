/*
 * Walks a figure along a route that is built from triples of numbers and baked once into a
 * world-space spline. StartNavigate replaces the route and takes the first step, then Update
 * repeats Step until the normalised position reaches 1 and OnComplete runs. Init has to come
 * first, because it supplies the container, the speed and the animator.
 */
#include "Scripts/NavSpline/NavSplinePath.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Spline/SplinePath.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavCallback.h"
#include "Scripts/Sim/SimDoorManager.h"

#include <memory>

namespace texts = nav_agent_texts;

void NavSplinePath::Awake() {
    SimDoorManager::Instance()->SetIgnoreNoMoving(&GetTransform(), true);
}

// Releases the persistent spline by hand and drops the script callback. The door manager is asked
// for only if it still exists, since it may be gone before this figure.
void NavSplinePath::OnDestroy() {
    path.Dispose();
    OnComplete = nullptr;
    if (SimDoorManager::HasInstance())
        SimDoorManager::Instance()->SetIgnoreNoMoving(&GetTransform(), false);
}

// The one speed value drives both the movement and the animator's MoveSpeed, so the two have to be
// set together.
void NavSplinePath::Init(spline::SplineContainer* splineContainer, engine::Component* animator, float value,
                         float switchRunSpeed) {
    container = splineContainer;
    objectAnimator.SetAnimator(animator);
    speed = value;
    objectAnimator.MoveSpeed = value;
    objectAnimator.SwitchRunSpeed = switchRunSpeed;
}

void NavSplinePath::StartNavigate(const std::vector<std::int32_t>& pathInfo) {
    path.Dispose();
    std::vector<spline::SplineSlice> slices;
    if (spline::SplineContainer* source = container.Get()) {
        const auto& splines = source->Splines();
        const glm::mat4 matrix = source->GetLocalToWorldMatrix();
        // Needs three whole numbers per turn: with 7 entries, i = 0 and i = 3 are read, and i = 6
        // fails because 8 is not below 7.
        for (size_t i = 0; i + 2 < pathInfo.size(); i += 3) {
            const std::int32_t index = pathInfo[i], start = pathInfo[i + 1], count = pathInfo[i + 2];
            const bool known = index >= 0 && static_cast<size_t>(index) < splines.size() && splines[index];
            if (!known || start < 0 || static_cast<size_t>(start) >= splines[index]->Count() || count == 0) {
                Logger::LogError(texts::kErrBadSlice, index, start, count);
                continue;
            }
            slices.emplace_back(splines[index], spline::SplineRange{start, count}, matrix);
        }
    }
    // With no usable slice the figure stops where it is, and OnComplete is not called.
    if (slices.empty()) {
        Logger::LogError(texts::kErrNoPath, pathInfo.size());
        StopNavigate();
        return;
    }
    // The slices already carry the container's matrix, so the outer matrix is the identity; using
    // the container's again would transform the points twice.
    path = spline::NativeSpline(spline::SplinePath(std::move(slices)), glm::mat4(1.0f),
                                spline::Allocator::Persistent);
    isMoving = true;
    isPaused = false;
    distance = 0.0f;
    objectAnimator.UpdateAnimation(true);
    // Stepping here puts the figure on the route in the same frame instead of waiting for the next
    // Update.
    Step(engine::Time::GetDeltaTime());
}

void NavSplinePath::Update() {
    Step(engine::Time::GetDeltaTime());
}

void NavSplinePath::Step(float dt) {
    if (!isMoving || isPaused)
        return;
    distance += speed * dt;
    const float length = path.GetLength();
    // A path without length is done at once.
    const float p = length > 0.0f ? path.DistanceToSplineT(distance) : 1.0f;
    engine::Transform& figure = GetTransform();
    const glm::vec3 position = path.EvaluatePosition(p);
    figure.SetPosition(position);
    figure.LookAt(position + path.EvaluateTangent(p));
    if (p < 1.0f)
        return;
    // Cleared before the callback, so that a StartNavigate called from OnComplete keeps its own
    // isMoving.
    isMoving = false;
    objectAnimator.UpdateAnimation(false);
    CallLogged(OnComplete, texts::kRolePathComplete);
}

void NavSplinePath::SetPause(bool isPause) {
    isPaused = isPause;
    // Lifting a pause brings the walk back only while a route is still under way.
    objectAnimator.UpdateAnimation(!isPause && isMoving);
}

void NavSplinePath::StopNavigate() {
    isMoving = false;
    objectAnimator.UpdateAnimation(false);
}

void NavSplinePath::ChangeAnimName(AnimId animId, const std::optional<std::string>& name) {
    objectAnimator.ChangeAnimName(animId, name);
}
