/*
 * Runs a waiting line along a baked spline. Each person goes through three states: Enqueue walks
 * straight to the nearest point of the line, Move advances to the place given by the person's
 * index, and Wait stands there. Update steps the persons from head to tail; Dequeue removes a
 * waiting head and sets the other waiting ones moving again. Callbacks may change the list in the
 * middle of a walk, which the removals counter makes visible.
 */
#include "Scripts/NavSpline/NavSplineQueue.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Spline/NearestPoint.h"
#include "Platform/Spline/SplineContainer.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavCallback.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace texts = nav_agent_texts;

void NavSplineQueue::Awake() {
    Bake();
}

void NavSplineQueue::OnDestroy() {
    // Frees the persistent spline and drops the callbacks, including those in person records that
    // others may still share.
    line.Dispose();
    OnHeadReady = nullptr;
    for (auto& person : persons)
        person->OnComplete = nullptr;
}

void NavSplineQueue::Bake() {
    line.Dispose();
    auto* container = GetComponent<spline::SplineContainer>();
    if (!container || container->Splines().empty() || !container->Splines().front())
        return;
    // Baked with the container's matrix, so points read from the line are world positions and the
    // line does not follow the object by itself.
    line = spline::NativeSpline(*container->Splines().front(), container->GetLocalToWorldMatrix(),
                                spline::Allocator::Persistent);
}

void NavSplineQueue::RefreshPosition() {
    // Persons already in line keep their stored distances and entry points.
    Bake();
}

void NavSplineQueue::Enqueue(engine::Transform* trans, engine::Component* animator,
                             std::function<void()> onComplete, float moveSpeed, float switchRunSpeed) {
    if (!trans)
        return;
    glm::vec3 entry(0.0f);
    float u = 0.0f;
    spline::GetNearestPoint(line, trans->GetPosition(), entry, u, 4, 2);
    auto person = std::make_shared<QueuePersonnelInfo>();
    person->Trans = trans;
    person->ObjectAnimator.SetAnimator(animator);
    // This speed goes to the animator alone; the figure itself is moved at the queue's MoveSpeed
    // in StepPerson.
    person->ObjectAnimator.MoveSpeed = moveSpeed == -1.0f ? MoveSpeed : moveSpeed;
    person->ObjectAnimator.SwitchRunSpeed = switchRunSpeed;
    if (IdleAnimName)
        person->ObjectAnimator.ChangeAnimName(AnimId::Idle, IdleAnimName);
    if (WalkAnimName)
        person->ObjectAnimator.ChangeAnimName(AnimId::Walk, WalkAnimName);
    person->ObjectAnimator.UpdateAnimation(true);
    person->State = QueuePersonnelState::Enqueue;
    person->EnqueuePosition = entry;
    // Turns the normalised position u into a distance: on a line of length 10, u = 0.4 gives 4.
    // Move goes on from there.
    person->Distance = line.GetLength() * u;
    person->OnComplete = std::move(onComplete);
    persons.push_back(std::move(person));
}

bool NavSplineQueue::Dequeue() {
    // A head that is still walking is not released, so the caller has to try again later.
    if (persons.empty() || persons.front()->State != QueuePersonnelState::Wait)
        return false;
    std::shared_ptr<QueuePersonnelInfo> head = std::move(persons.front());
    persons.pop_front();
    ++removals;
    // Each remaining index drops by one, so waiting persons have a new place to walk to. Those in
    // Enqueue first finish the way to their entry point.
    for (auto& person : persons) {
        if (person->State == QueuePersonnelState::Wait)
            person->State = QueuePersonnelState::Move;
    }
    // Last, so that what the callback asks of the queue meets the line up as it now is.
    auto callback = std::move(head->OnComplete);
    head->OnComplete = nullptr;
    CallLogged(std::move(callback), texts::kRoleQueuePerson);
    return true;
}

void NavSplineQueue::SetPause(bool isPause) {
    isPaused = isPause;
    for (auto& person : persons) {
        const bool walking =
            person->State == QueuePersonnelState::Enqueue || person->State == QueuePersonnelState::Move;
        person->ObjectAnimator.UpdateAnimation(!isPause && walking);
    }
}

void NavSplineQueue::Clear() {
    for (auto& person : persons)
        person->OnComplete = nullptr;
    // Nobody's OnComplete runs here, unlike in Dequeue. Counting it as a removal ends a walk that
    // is in progress.
    persons.clear();
    ++removals;
}

bool NavSplineQueue::IsAllReady() const {
    // True for an empty queue as well, since all_of over nothing holds.
    return std::all_of(persons.begin(), persons.end(),
                       [](const auto& person) { return person->State == QueuePersonnelState::Wait; });
}

void NavSplineQueue::Update() {
    if (persons.empty() || isPaused)
        return;
    const float dt = engine::Time::GetDeltaTime();
    int index = 0;
    // Persons added by a callback join the walk at the end; removals end it.
    for (auto it = persons.begin(); it != persons.end(); ++it, ++index) {
        // The copied pointer keeps the record alive if a callback removes this person during the
        // step.
        std::shared_ptr<QueuePersonnelInfo> person = *it;
        if (!StepPerson(*person, index, dt))
            break;
    }
    if (dequeueRequested) {
        // Reset before the call, so a SafeDequeue made inside the person's callback stays set for
        // the next step. A try that fails is used up too; while the queue is empty or paused the
        // request waits.
        dequeueRequested = false;
        Dequeue();
    }
}

void NavSplineQueue::Face(engine::Transform& figure, float distance) const {
    const float t = line.DistanceToSplineT(distance);
    const glm::vec3 position = line.EvaluatePosition(t);
    figure.SetPosition(position);
    figure.LookAt(position + line.EvaluateTangent(t));
}

bool NavSplineQueue::StepPerson(QueuePersonnelInfo& person, int index, float dt) {
    engine::Transform* figure = person.Trans.Get();
    switch (person.State) {
    case QueuePersonnelState::Enqueue: {
        // A figure destroyed on its way still takes its place, so the line behind it moves up.
        if (!figure) {
            person.State = QueuePersonnelState::Move;
            return true;
        }
        const float step = MoveSpeed * dt;
        const glm::vec3 position = figure->GetPosition();
        const glm::vec3 toEntry = person.EnqueuePosition - position;
        const float remaining = glm::length(toEntry);
        // Also catches a remaining distance of 0, which would otherwise be the divisor below.
        if (step >= remaining) {
            // Face turns the figure along the line, then the position is set to the exact entry
            // point.
            Face(*figure, person.Distance);
            figure->SetPosition(person.EnqueuePosition);
            person.State = QueuePersonnelState::Move;
        } else {
            const glm::vec3 direction = toEntry / remaining;
            figure->SetPosition(position + direction * step);
            // Looks at a point one unit beyond the new position, so the target never coincides
            // with the figure even when the step is tiny.
            figure->LookAt(position + direction * (step + 1.0f));
        }
        return true;
    }
    case QueuePersonnelState::Move: {
        float offset = 0.0f;
        if (index > 0) {
            // The spread is drawn anew on each step of the move. With index 2, a spread of 0.1 and
            // IntervalSpace 1 the offset is 2.1, so on a line of length 10 the place is 7.9. The
            // head has no offset and stands at the very end.
            const float spread = engine::Random::Range(-IntervalFloatingRate, IntervalFloatingRate);
            offset = (static_cast<float>(index) + spread) * IntervalSpace;
        }
        // Persons who do not fit on the line share its start.
        const float place = std::max(line.GetLength() - offset, 0.0f);
        person.Distance = std::min(person.Distance + MoveSpeed * dt, place);
        if (figure)
            Face(*figure, person.Distance);
        bool unchanged = true;
        // The exact comparison works because min returns place itself once the person gets there.
        if (person.Distance == place) {
            // Set before OnHeadReady, because Dequeue accepts only a waiting head and the callback
            // may call it at once.
            person.State = QueuePersonnelState::Wait;
            if (index == 0) {
                // If the callback dequeued or cleared, the iterator and the index no longer match
                // the list, so the caller is told to end the walk. Persons that were merely added
                // leave the counter alone.
                const std::uint32_t before = removals;
                CallLogged(OnHeadReady, texts::kRoleQueueHead);
                unchanged = removals == before;
            }
        }
        person.ObjectAnimator.UpdateAnimation(person.State == QueuePersonnelState::Move);
        return unchanged;
    }
    case QueuePersonnelState::Wait:
        return true;
    }
    return true;
}
