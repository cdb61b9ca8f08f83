#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/NavSpline/NavObjectAnimator.h"
#include "Scripts/NavSpline/NavSplinePathInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NavSplineStation;

enum class UpdateType : std::int32_t { Time = 0, Speed = 1 };

// One station's part of a route; the agent advances its own copy's t.
struct PathSection {
    std::string Name;
    NavSplinePathInfo PathInfo;
};

// Walks one figure along routes of the station network: plans the sections through the map's
// transfer hub, moves the figure along them each step, faces it along the road and chooses its
// idle, walk or run animation. Owned by the navigation manager; an engine object, so script
// handles to it die with it.
class NavSplineAgent : public engine::Object, public std::enable_shared_from_this<NavSplineAgent> {
public:
    using KnotRef = spline::SplineKnotIndex;

    NavSplineAgent(std::string mapName, engine::Transform* trans, engine::Component* animator);

    std::function<void()> OnComplete;

    // Places the figure on a point of a station and stops.
    void SetLocation(const std::string& stationName, const std::optional<std::string>& pointName);
    bool StartNavigate(const std::string& endStation, const std::optional<std::string>& endPoint);
    void StopNavigate();
    void SetSpeed(float value);
    void SetTotalTime(float value);
    // Only before the route has begun.
    void SetDelay(float delayTime);
    void SetKeepDist(float dist) { keepDist = dist; }
    void SetPause(bool isPause);
    void SetColliderSize(float x, float y, float z);
    void SetSwitchRunSpeed(float value) { objectAnimator.SwitchRunSpeed = value; }
    void ChangeAnimName(AnimId animId, const std::optional<std::string>& name);
    void Update(float deltaTime);
    void Destroy() { OnComplete = nullptr; }

    bool IsMoving() const { return objectAnimator.IsMoving(); }
    bool IsNavigating() const { return isNavigating; }
    bool IsPaused() const { return isPaused; }
    // Null once the figure is destroyed.
    engine::Transform* GetTransform() const { return transform.Get(); }
    physics::BoxCollider* GetCollider() const { return collider.Get(); }
    std::string GetCurPathSectionName() const;
    KnotRef GetKnotIndexByName(const std::string& stationName, const std::string& pointName) const;

    const std::string& GetMapName() const { return mapName; }
    const NavObjectAnimator& GetAnimator() const { return objectAnimator; }
    const std::vector<PathSection>& GetSections() const { return sections; }
    int GetCurrentSection() const { return currentSection; }
    UpdateType GetUpdateType() const { return updateType; }
    float GetSpeed() const { return speed; }
    float GetTotalTime() const { return totalTime; }
    float GetDistance() const { return distance; }
    float GetDelay() const { return delay; }
    float GetKeepDist() const { return keepDist; }

    static constexpr glm::vec3 kColliderSize{0.6f, 1.0f, 1.0f};

private:
    // A point name to a knot: none gives a random idle knot, the nearest-entrance marker the exit
    // of the entrance nearest to the figure.
    KnotRef Resolve(const std::string& stationName, NavSplineStation* station,
                    const std::optional<std::string>& pointName) const;
    void AddSection(const std::string& stationName, KnotRef start,
                    const std::optional<std::string>& pointName, const PathSection& previous,
                    bool navigating);
    void ApplyUpdateType();
    float TotalLength() const;
    void Advance(float deltaTime);
    void Pose();

    std::string mapName;
    engine::Ref<engine::Transform> transform;
    NavObjectAnimator objectAnimator;
    engine::Ref<physics::BoxCollider> collider;
    std::vector<PathSection> sections;
    int currentSection = 0;
    UpdateType updateType = UpdateType::Time;
    float totalTime = 1.0f;
    float speed = 0.0f;
    float distance = 0.0f;
    bool isNavigating = false;
    bool isPaused = false;
    float delay = 0.0f;
    float keepDist = 0.0f;
};
