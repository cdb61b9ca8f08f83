/*
 * Plans a walk from the station a figure stands on to a goal station, by way of the map's hub when
 * the two differ, and then moves the figure along it frame by frame. StartNavigate fills
 * `sections` through AddSection; Update spends the frame time in Advance and lets Pose write the
 * result to the transform. `distance` counts from the start of the current section and that
 * section's t is distance over length, so the two have to be changed together. SetLocation must
 * come first, because StartNavigate takes its starting station and knot from the section left
 * there.
 */
#include "Scripts/NavSpline/NavSplineAgent.h"

#include "Platform/Engine/MathUtil.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/LuaHost/Extensions/SceneObjectExtension.h"
#include "Scripts/NavSpline/NavAgentTexts.h"
#include "Scripts/NavSpline/NavCallback.h"
#include "Scripts/NavSpline/NavSplineManager.h"
#include "Scripts/NavSpline/NavSplineStation.h"

#include <algorithm>

namespace texts = nav_agent_texts;

namespace {

// A section without a spline counts as length 0, which makes Advance finish it at once instead of
// dividing by its length.
float LengthOf(const PathSection& section) {
    return section.PathInfo.LinearSpline ? section.PathInfo.LinearSpline->GetLength() : 0.0f;
}

NavSplineManager* Manager() {
    return NavSplineManager::Instance();
}

} // namespace

NavSplineAgent::NavSplineAgent(std::string mapName, engine::Transform* trans, engine::Component* animator)
    : mapName(std::move(mapName)), transform(trans), objectAnimator(animator) {
    if (trans) {
        collider = SceneObjectExtension::GetOrAddComponent<physics::BoxCollider>(trans->GetSceneObject());
        if (collider)
            collider->SetSize(kColliderSize);
    }
}

NavSplineAgent::KnotRef NavSplineAgent::Resolve(const std::string& stationName, NavSplineStation* station,
                                                const std::optional<std::string>& pointName) const {
    if (!station)
        return KnotRef{};
    if (!pointName || pointName->empty())
        return station->GetRandomIdleKnot();
    // The lookup returns the entrance and writes its exit name to `exit`. Only the exit is used
    // here, so for "Gate@North" the knot named "Gate" is the result. A figure whose transform is
    // gone is measured from the world origin.
    if (*pointName == texts::kNearestEntrance) {
        std::string exit;
        const glm::vec3 position = transform ? transform->GetPosition() : glm::vec3(0.0f);
        Manager()->GetNearestEntranceByPos(stationName, position, exit);
        return station->GetKnotIndexByName(exit);
    }
    return station->GetKnotIndexByName(*pointName);
}

void NavSplineAgent::SetLocation(const std::string& stationName,
                                 const std::optional<std::string>& pointName) {
    KnotRef knot{};
    if (NavSplineStation* station = Manager()->GetStation(stationName)) {
        // Resolved before the move, because the nearest-entrance marker is measured from where the
        // figure is now.
        knot = Resolve(stationName, station, pointName);
        if (transform)
            transform->SetPosition(station->GetPositionByKnotIndex(knot));
    }
    isNavigating = false;
    sections.clear();
    currentSection = 0;
    // This single knot is the start the next StartNavigate reads. For an unknown station the
    // section is still stored, with a default knot, while the figure stays where it was.
    PathSection& placed = sections.emplace_back();
    placed.Name = stationName;
    placed.PathInfo.Knots = {knot};
}

bool NavSplineAgent::StartNavigate(const std::string& endStation,
                                   const std::optional<std::string>& endPoint) {
    if (sections.empty())
        return false;
    // A copy, because `sections` is cleared below while `here` refers into this object and
    // AddSection still needs the old path.
    const PathSection previous = sections[static_cast<size_t>(currentSection)];
    const std::string& here = previous.Name;
    const KnotRef last = previous.PathInfo.Knots.empty() ? KnotRef{} : previous.PathInfo.Knots.back();
    const bool navigating = isNavigating;
    sections.clear();
    currentSection = 0;

    NavSplineManager* manager = Manager();
    if (here == endStation) {
        AddSection(here, last, endPoint, previous, navigating);
    } else if (auto hub = manager->GetTransferStation(mapName)) {
        // From A to B over hub H this plans up to three sections: A from `last` to the exit of its
        // entrance nearest B, H from that entrance's knot to the entrance of B nearest the figure,
        // and B from that entrance's exit to endPoint. When A is the hub the first falls away,
        // when B is the hub the last does.
        KnotRef start = last;
        NavSplineStation* hubStation = manager->GetStation(*hub);
        if (here != *hub) {
            std::string exit;
            const std::string entrance = manager->GetNearestEntranceByStation(here, endStation, exit);
            AddSection(here, last, exit, previous, navigating);
            start = hubStation ? hubStation->GetKnotIndexByName(entrance) : KnotRef{};
        }
        if (endStation == *hub) {
            AddSection(*hub, start, endPoint, previous, navigating);
        } else {
            std::string exit;
            const glm::vec3 position = transform ? transform->GetPosition() : glm::vec3(0.0f);
            const std::string entrance = manager->GetNearestEntranceByPos(endStation, position, exit);
            AddSection(*hub, start, entrance, previous, navigating);
            NavSplineStation* goal = manager->GetStation(endStation);
            AddSection(endStation, goal ? goal->GetKnotIndexByName(exit) : KnotRef{}, endPoint, previous,
                       navigating);
        }
    } else {
        Logger::LogError(texts::kErrNoHub, mapName, here, endStation);
    }

    // No section could be added. The old one goes back so that a later call still has a starting
    // point, but a walk under way ends here.
    if (sections.empty()) {
        sections.push_back(previous);
        isNavigating = false;
        return false;
    }
    // Needs the new sections in place, as it derives speed and distance from them. Delay and keep
    // distance are zeroed below, so a caller sets them after a successful start, not before.
    ApplyUpdateType();
    isNavigating = true;
    isPaused = false;
    delay = 0.0f;
    keepDist = 0.0f;
    return true;
}

void NavSplineAgent::AddSection(const std::string& stationName, KnotRef start,
                                const std::optional<std::string>& pointName, const PathSection& previous,
                                bool navigating) {
    NavSplineStation* station = Manager()->GetStation(stationName);
    if (!station)
        return;
    const KnotRef end = Resolve(stationName, station, pointName);
    NavSplinePathInfo route;
    // A moving figure goes on from where it is, but only on the route of its own station.
    if (sections.empty() && navigating && stationName == previous.Name) {
        // `start` plays no part in this branch; ChangePath works from the old path info, including
        // the t reached so far.
        route = station->ChangePath(end, previous.PathInfo);
    } else {
        // Already at the goal knot, for instance standing on the station's exit: this part of the
        // route needs no section.
        if (start == end)
            return;
        route = station->FindPath(start, end);
    }
    if (route.IsEmpty() || !route.LinearSpline)
        return;
    PathSection& added = sections.emplace_back();
    added.Name = stationName;
    added.PathInfo = std::move(route);
}

void NavSplineAgent::StopNavigate() {
    isNavigating = false;
    objectAnimator.UpdateAnimation(false);
}

float NavSplineAgent::TotalLength() const {
    float total = 0.0f;
    for (const PathSection& section : sections)
        total += LengthOf(section);
    return total;
}

void NavSplineAgent::SetSpeed(float value) {
    updateType = UpdateType::Speed;
    speed = value;
    objectAnimator.MoveSpeed = value;
    if (!sections.empty()) {
        const PathSection& section = sections[static_cast<size_t>(currentSection)];
        // Rebuilding distance from t keeps the figure in place: length 8 at t 0.25 gives 2. It
        // also replaces the value left over from an earlier route.
        distance = LengthOf(section) * section.PathInfo.t;
    }
}

void NavSplineAgent::SetTotalTime(float value) {
    // A time of zero or less (or NaN) has no speed; the settings stay as they were.
    if (!(value > 0.0f)) {
        Logger::LogError(texts::kErrTotalTime, value);
        return;
    }
    updateType = UpdateType::Time;
    totalTime = value;
    if (sections.empty())
        return;
    // One speed for the whole route: sections of 10 and 20 with a total time of 10 give 3.
    speed = TotalLength() / totalTime;
    objectAnimator.MoveSpeed = speed;
    const PathSection& section = sections[static_cast<size_t>(currentSection)];
    distance = LengthOf(section) * section.PathInfo.t;
}

void NavSplineAgent::ApplyUpdateType() {
    if (updateType == UpdateType::Speed)
        SetSpeed(speed);
    else
        SetTotalTime(totalTime);
}

void NavSplineAgent::SetDelay(float delayTime) {
    if (sections.empty() || !(sections[static_cast<size_t>(currentSection)].PathInfo.t > 0.0f))
        delay = delayTime;
}

void NavSplineAgent::SetPause(bool isPause) {
    // Pausing and resuming both switch to the standing animation; after a resume the next Advance
    // chooses again.
    isPaused = isPause;
    objectAnimator.UpdateAnimation(false);
}

void NavSplineAgent::SetColliderSize(float x, float y, float z) {
    if (collider)
        collider->SetSize(glm::vec3(x, y, z));
}

void NavSplineAgent::ChangeAnimName(AnimId animId, const std::optional<std::string>& name) {
    objectAnimator.ChangeAnimName(animId, name);
}

std::string NavSplineAgent::GetCurPathSectionName() const {
    return sections.empty() ? std::string() : sections[static_cast<size_t>(currentSection)].Name;
}

NavSplineAgent::KnotRef NavSplineAgent::GetKnotIndexByName(const std::string& stationName,
                                                           const std::string& pointName) const {
    NavSplineStation* station = Manager()->GetStation(stationName);
    return station ? station->GetKnotIndexByName(pointName) : KnotRef{};
}

void NavSplineAgent::Update(float deltaTime) {
    if (!isNavigating || isPaused || sections.empty() || !transform)
        return;
    if (delay > 0.0f) {
        delay -= deltaTime;
        if (delay > 0.0f)
            return;
        // The part of the frame beyond the delay is still walked: a delay of 0.5 and a frame of
        // 0.75 leave 0.25 to move.
        deltaTime = -delay;
        delay = 0.0f;
    }
    Advance(deltaTime);
    Pose();
    if (sections[static_cast<size_t>(currentSection)].PathInfo.t < 1.0f)
        return;
    // Cleared before the callback, so a StartNavigate called from OnComplete is not switched off
    // again afterwards.
    isNavigating = false;
    objectAnimator.UpdateAnimation(false);
    if (!OnComplete)
        return;
    // The callback may destroy this agent.
    auto keep = shared_from_this();
    CallLogged(OnComplete, texts::kRoleAgentComplete);
}

// Carries the surplus over section ends. With sections of 4 and 6, distance 3.5, speed 2 and a
// step of 0.5, distance becomes 4.5; the first section is full, so currentSection moves on,
// distance drops to 0.5 and t is 0.5 / 6. The loop allows one long step to cross several sections.
void NavSplineAgent::Advance(float deltaTime) {
    const float old = distance;
    distance += speed * deltaTime;
    const size_t lastSection = sections.size() - 1;
    for (;;) {
        PathSection& section = sections[static_cast<size_t>(currentSection)];
        const float length = LengthOf(section);
        const bool last = static_cast<size_t>(currentSection) == lastSection;
        if (length > 0.0f) {
            // Length 6 with a keep distance of 2 stops the figure at 4. As t then stays below 1,
            // the walk remains active and OnComplete waits until the keep distance is lifted.
            if (last && keepDist > 0.0f)
                distance = std::min(distance, std::max(length - keepDist, 0.0f));
            section.PathInfo.t = distance / length;
            if (section.PathInfo.t < 1.0f)
                break;
        } else {
            section.PathInfo.t = 1.0f;
        }
        if (last) {
            distance = length;
            section.PathInfo.t = 1.0f;
            break;
        }
        ++currentSection;
        distance -= length;
    }
    objectAnimator.UpdateAnimation(!engine::math::Approximately(distance, old));
}

void NavSplineAgent::Pose() {
    const NavSplinePathInfo& info = sections[static_cast<size_t>(currentSection)].PathInfo;
    if (!info.LinearSpline)
        return;
    // SplineToCurveT turns the t of the whole spline into a curve and writes the fraction within
    // that curve to `u`.
    float u = 0.0f;
    const spline::BezierCurve& curve =
        info.LinearSpline->GetCurve(info.LinearSpline->SplineToCurveT(info.t, u));
    // Straight between the curve's ends, as the chord lengths measure it.
    const glm::vec3 position = curve.P0 + (curve.P3 - curve.P0) * u;
    transform->SetPosition(position);
    // The facing follows the bezier tangent although the position lies on the chord, so the figure
    // turns gradually through a bend.
    transform->LookAt(position + curve.EvaluateTangent(u));
}
