#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Spline/NativeSpline.h"
#include "Scripts/NavSpline/NavObjectAnimator.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

enum class QueuePersonnelState : std::int32_t { Enqueue = 0, Move = 1, Wait = 2 };

struct QueuePersonnelInfo {
    engine::Ref<engine::Transform> Trans;
    NavObjectAnimator ObjectAnimator;
    QueuePersonnelState State = QueuePersonnelState::Enqueue;
    glm::vec3 EnqueuePosition{0.0f};
    float Distance = 0.0f;
    std::function<void()> OnComplete;
};

// A waiting line drawn as the first spline of the container on the same object: figures walk
// straight onto the line, move up to their places (the head at the line's end) and leave from
// the head one at a time.
class NavSplineQueue : public engine::Component {
public:
    float IntervalSpace = 1.0f;
    float IntervalFloatingRate = 0.3f;
    float MoveSpeed = 3.0f;
    std::function<void()> OnHeadReady;
    std::optional<std::string> IdleAnimName;
    std::optional<std::string> WalkAnimName;

    // moveSpeed -1 stands for the queue's MoveSpeed; it only picks walk or run.
    void Enqueue(engine::Transform* trans, engine::Component* animator, std::function<void()> onComplete,
                 float moveSpeed = -1.0f, float switchRunSpeed = 5.0f);
    // Lets the waiting head go and moves everyone up; false while the head is not at its place.
    bool Dequeue();
    // Tries a Dequeue once, at the end of the next step that runs.
    void SafeDequeue() { dequeueRequested = true; }
    void SetPause(bool isPause);
    // Forgets every person; the figures stay where they are.
    void Clear();
    int Count() const { return static_cast<int>(persons.size()); }
    bool IsEmpty() const { return persons.empty(); }
    bool IsAllReady() const;
    // Re-bakes the line after the queue object moved.
    void RefreshPosition();

    float GetLineLength() const { return line.GetLength(); }
    const std::list<std::shared_ptr<QueuePersonnelInfo>>& GetPersons() const { return persons; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bake();
    // False when a callback changed the line up, which ends this step's walk.
    bool StepPerson(QueuePersonnelInfo& person, int index, float dt);
    void Face(engine::Transform& figure, float distance) const;

    spline::NativeSpline line;
    std::list<std::shared_ptr<QueuePersonnelInfo>> persons;
    bool dequeueRequested = false;
    bool isPaused = false;
    // Counts removals, so a walk notices a callback that dequeued or cleared.
    std::uint32_t removals = 0;
};
