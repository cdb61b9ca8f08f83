/*
 * Advances timelines once per frame and tells their behaviours and mixers what changed. Directors
 * that build a graph join one shared list, which StepAll walks from the timelines phase. RunPass
 * picks the time, EvaluateGraph sends the notices, and ApplyRequests then carries out what those
 * notices asked for. The inPass flag makes this work: while it is set, a pause or stop is only
 * recorded, because acting at once would change or free the graph being iterated. Seeks wait in
 * their own optional until a later pass or Evaluate takes them.
 */
#include "Platform/Timeline/PlayableDirector.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Timeline/TimelineTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace timeline {
namespace {

// Directors with a graph, in the order they built it.
std::vector<engine::Ref<PlayableDirector>>& Directors() {
    // The initializer runs once, on the first call, so the phase hook is added a single time. The
    // vector is never deleted, which keeps it valid during static destruction.
    static std::vector<engine::Ref<PlayableDirector>>& directors = *[] {
        engine::World::AddPhaseHook(engine::FramePhase::Timelines,
                                    [](float dt, float) { PlayableDirector::StepAll(dt); });
        return new std::vector<engine::Ref<PlayableDirector>>;
    }();
    return directors;
}

} // namespace

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> value) {
    // Inside a pass this stop is only queued, so the old graph lives on for a while beside the new
    // asset; it holds its own reference to the old one.
    if (graph)
        Stop();
    asset = std::move(value);
}

void PlayableDirector::SetTime(double value) {
    // The negated test also catches NaN, for which every comparison is false.
    if (!(value > 0.0))
        value = 0.0;
    // With no graph there are no clips to notify, so the time is set directly instead of waiting
    // for a pass.
    if (!graph) {
        time = value;
        seek.reset();
        return;
    }
    seek = value;
}

void PlayableDirector::Play() {
    if (state == PlayState::Paused) {
        Resume();
        return;
    }
    // A pause asked for earlier in this pass is overruled, as a later play would overrule it outside one.
    pauseRequested = false;
    // While stopping, the graph is about to be dropped, so a play asked for by a destroy notice is
    // ignored. A stopped handler can play again, since the flag is cleared by then.
    if (state == PlayState::Playing || stopping)
        return;
    if (!graph && !BuildGraph())
        return;
    state = PlayState::Playing;
    // The first pass evaluates the current time itself.
    if (!seek)
        seek = time;
}

void PlayableDirector::Pause() {
    if (stopping)
        return;
    if (state == PlayState::Idle) {
        if (!graph && !BuildGraph())
            return;
        state = PlayState::Paused;
        return;
    }
    if (state != PlayState::Playing)
        return;
    if (inPass)
        pauseRequested = true;
    else
        PauseNow();
}

void PlayableDirector::Resume() {
    if (state == PlayState::Idle) {
        Play();
        return;
    }
    pauseRequested = false;
    if (state == PlayState::Paused) {
        state = PlayState::Playing;
        // PauseNow leaves clips inactive, but an Evaluate while paused can activate them again.
        // The flag gives those clips a play notice too.
        replayPending = true;
    }
}

void PlayableDirector::Stop() {
    if (inPass)
        stopRequested = true;
    else
        StopNow();
}

void PlayableDirector::Evaluate() {
    if (inPass || stopping)
        return;
    if (!graph && !BuildGraph())
        return;
    // Must be read before seek is cleared, since GetTime prefers a pending seek.
    const double t = GetTime();
    seek.reset();
    time = t;
    inPass = true;
    // With no replay, clips that are already active get only ProcessFrame. The state is left
    // alone, and reaching the end here does not stop the director.
    EvaluateGraph(t, 0.0f, false);
    inPass = false;
    ApplyRequests(false);
}

void PlayableDirector::SetReferencePath(const std::string& name, std::string path) {
    references[name] = Reference{std::move(path), nullptr, false};
}

void PlayableDirector::SetReferenceValue(const std::string& name, engine::SceneObject* object) {
    references[name] = Reference{{}, object, true};
}

engine::SceneObject* PlayableDirector::ResolveReference(std::string_view name) const {
    if (name.empty())
        return nullptr;
    auto found = references.find(name);
    if (found == references.end())
        return nullptr;
    const Reference& reference = found->second;
    // An object set by code that is no longer usable gives null; there is no fallback to a path.
    if (reference.byValue)
        return reference.object.IsUsable() ? reference.object.Get() : nullptr;
    if (reference.path.empty())
        return &GetSceneObject();
    engine::Transform* target = GetTransform().Find(reference.path);
    return target ? &target->GetSceneObject() : nullptr;
}

int PlayableDirector::AddStopped(const engine::Object& subscriber, StoppedHandler handler) {
    const int id = nextSubscriber++;
    stopped.push_back({id, const_cast<engine::Object*>(&subscriber), std::move(handler)});
    return id;
}

void PlayableDirector::RemoveStopped(int id) {
    std::erase_if(stopped, [id](const Subscriber& s) { return s.id == id; });
}

void PlayableDirector::Deserialize(const nlohmann::json& fields) {
    auto table = fields.find(texts::kReferences);
    if (table == fields.end())
        return;
    // The whole table is checked before any entry is applied, so one bad value leaves the existing
    // references untouched.
    const bool valid =
        table->is_object() &&
        std::all_of(table->begin(), table->end(), [](const nlohmann::json& v) { return v.is_string(); });
    if (!valid) {
        engine::LogSink::Write(engine::LogType::Error,
                               fmt::format(fmt::runtime(texts::kBehaviourFailed), GetSceneObject().GetName(),
                                           texts::kBadReferences));
        return;
    }
    for (auto it = table->begin(); it != table->end(); ++it)
        SetReferencePath(it.key(), it.value().get<std::string>());
}

void PlayableDirector::Serialize(nlohmann::json& fields) const {
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [name, reference] : references) {
        // References set by code hold a live object and no path, so there is nothing to write for
        // them.
        if (!reference.byValue)
            table[name] = reference.path;
    }
    fields[texts::kReferences] = std::move(table);
}

void PlayableDirector::StepAll(float dt) {
    auto& directors = Directors();
    std::erase_if(directors, [](const engine::Ref<PlayableDirector>& d) { return !d || !d->graph; });
    // The loop runs over a copy because a notice may make another director build a graph, and
    // Enlist would then grow the list mid-loop. Such a newcomer gets its first pass in the next
    // step.
    const std::vector<engine::Ref<PlayableDirector>> pass = directors;
    for (const engine::Ref<PlayableDirector>& director : pass) {
        if (director && director->IsActiveAndEnabled())
            director->RunPass(dt);
    }
}

void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::OnDestroy() {
    Stop();
}

bool PlayableDirector::BuildGraph() {
    // A graph built while the object is torn down would never get its destroy notices.
    if (IsDestroying())
        return false;
    graph = std::make_unique<Graph>();
    // Clip playables keep raw pointers into the asset's clips; this reference keeps them valid for
    // the graph's whole life.
    graph->asset = asset;
    Enlist();
    if (!asset)
        return true;
    graph->tracks.reserve(asset->GetTracks().size());
    for (const std::unique_ptr<TrackAsset>& track : asset->GetTracks()) {
        TrackPlayable playable;
        playable.mixer = track->CreateTrackMixer(*this);
        playable.clips.reserve(track->GetClips().size());
        for (const TimelineClip& clip : track->GetClips())
            playable.clips.push_back({&clip, clip.GetAsset().CreatePlayable(*this), false});
        playable.inputs.resize(playable.clips.size());
        graph->tracks.push_back(std::move(playable));
    }
    return true;
}

void PlayableDirector::Enlist() {
    auto& directors = Directors();
    // A director that stopped and built a new graph before StepAll pruned the list is still in it;
    // a second entry would give it two passes per frame.
    if (std::find(directors.begin(), directors.end(), engine::Ref<PlayableDirector>(this)) == directors.end())
        directors.emplace_back(this);
}

void PlayableDirector::RunPass(float dt) {
    if (!graph || state != PlayState::Playing || inPass)
        return;
    const bool replay = seek.has_value() || replayPending;
    // A seek replaces the advance: from time 2.0 with dt 0.5 the pass runs at 2.5, but after
    // SetTime(5.0) it runs at exactly 5.0.
    double t = seek ? *seek : time + dt;
    seek.reset();
    replayPending = false;
    const double duration = GetDuration();
    bool reachedEnd = false;
    // With duration 4, time 3.9 and dt 0.3, t is 4.2: Loop wraps to about 0.2, Hold stays at 4,
    // and None evaluates 4 and then stops. Clips are half-open, so one ending at 4 gets its pause
    // notice in that pass.
    if (t >= duration) {
        // An endless time has no place in a loop: it counts as the end.
        if (wrapMode == WrapMode::Loop && duration > 0.0 && std::isfinite(t))
            t = std::fmod(t, duration);
        else {
            t = duration;
            reachedEnd = wrapMode == WrapMode::None;
        }
    }
    time = t;
    inPass = true;
    EvaluateGraph(t, dt, replay);
    inPass = false;
    ApplyRequests(reachedEnd);
}

void PlayableDirector::EvaluateGraph(double t, float dt, bool replay) {
    for (TrackPlayable& track : graph->tracks) {
        // Play and pause notices for the whole track go out before any of its ProcessFrame calls,
        // so a clip that ends is paused before its successor processes a frame.
        for (ClipPlayable& clip : track.clips) {
            const bool now = clip.clip->IsActiveAt(t);
            FrameInfo info{*this, t - clip.clip->GetStart(), dt};
            if (now && (!clip.active || replay))
                Guard([&] { clip.behaviour->OnBehaviourPlay(info); });
            else if (!now && clip.active)
                Guard([&] { clip.behaviour->OnBehaviourPause(info); });
            clip.active = now;
        }
        for (size_t i = 0; i < track.clips.size(); ++i) {
            ClipPlayable& clip = track.clips[i];
            if (clip.active) {
                FrameInfo info{*this, t - clip.clip->GetStart(), dt};
                Guard([&] { clip.behaviour->ProcessFrame(info); });
            }
            // Inputs share their index with clips and were sized in BuildGraph. Inactive clips
            // stay in the span with weight 0.
            track.inputs[i] = {clip.active ? 1.0f : 0.0f, clip.behaviour.get(), clip.clip};
        }
        FrameInfo info{*this, t, dt};
        Guard([&] { track.mixer->ProcessFrame(info, track.inputs); });
    }
}

// Callers set inPass first, so requests made by these notices are queued. Local times come from
// the last pass's time.
void PlayableDirector::EndActiveClips() {
    for (TrackPlayable& track : graph->tracks) {
        for (ClipPlayable& clip : track.clips) {
            if (!clip.active)
                continue;
            clip.active = false;
            FrameInfo info{*this, time - clip.clip->GetStart(), 0.0f};
            Guard([&] { clip.behaviour->OnBehaviourPause(info); });
        }
    }
}

void PlayableDirector::ApplyRequests(bool reachedEnd) {
    // A seek made during the final pass cancels the automatic stop, so a behaviour can rewind at
    // the end. An explicit stop still applies and outranks a pause.
    const bool stopNow = stopRequested || (reachedEnd && !seek);
    const bool pauseNow = pauseRequested;
    // Cleared before acting, because PauseNow comes back here and would otherwise see the same
    // pause request again.
    stopRequested = false;
    pauseRequested = false;
    if (stopNow)
        StopNow();
    else if (pauseNow)
        PauseNow();
}

void PlayableDirector::PauseNow() {
    if (!graph || state != PlayState::Playing)
        return;
    // Set before the notices, so a behaviour that calls Play from its pause notice resumes the
    // director.
    state = PlayState::Paused;
    replayPending = false;
    inPass = true;
    EndActiveClips();
    inPass = false;
    ApplyRequests(false);
}

void PlayableDirector::StopNow() {
    if (!graph || stopping)
        return;
    stopping = true;
    inPass = true;
    EndActiveClips();
    for (TrackPlayable& track : graph->tracks) {
        for (ClipPlayable& clip : track.clips)
            Guard([&] { clip.behaviour->OnPlayableDestroy(); });
    }
    for (TrackPlayable& track : graph->tracks)
        Guard([&] { track.mixer->OnPlayableDestroy(); });
    inPass = false;
    graph.reset();
    state = PlayState::Idle;
    time = 0.0;
    seek.reset();
    replayPending = false;
    pauseRequested = false;
    stopRequested = false;
    stopping = false;
    // Raised last, with the director idle and its flags reset, so a handler may start it again.
    RaiseStopped();
}

void PlayableDirector::RaiseStopped() {
    std::erase_if(stopped, [](const Subscriber& s) { return !s.owner; });
    // Handlers may add or remove subscriptions while the copy is walked; one removed during the
    // raise is still called this time.
    const std::vector<Subscriber> subscribers = stopped;
    for (const Subscriber& subscriber : subscribers) {
        if (subscriber.owner)
            Guard([&] { subscriber.handler(*this); });
    }
}

// Logs and swallows a std::exception, so the loops go on to the next clip and the caller reaches
// the line that clears inPass.
void PlayableDirector::Guard(const std::function<void()>& notice) const {
    try {
        notice();
    } catch (const std::exception& error) {
        engine::LogSink::Write(
            engine::LogType::Exception,
            fmt::format(fmt::runtime(texts::kBehaviourFailed), GetSceneObject().GetName(), error.what()));
    }
}

} // namespace timeline
