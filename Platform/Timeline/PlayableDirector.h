#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineAsset.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace timeline {

enum class PlayState { Idle, Playing, Paused };

// What a pass does at the end of the timeline: stop, stay at the end, or start over.
enum class WrapMode : int32_t { None = 0, Hold = 1, Loop = 2 };

// Plays a timeline asset: builds its graph (one behaviour per clip, one mixer per track) and runs
// one pass per frame in the timelines phase while playing. Seeks, pauses and stops asked for
// during a pass are applied after it (the last seek wins). Main thread only.
class PlayableDirector : public engine::Component {
public:
    using StoppedHandler = std::function<void(PlayableDirector&)>;

    ~PlayableDirector() override;

    const std::shared_ptr<TimelineAsset>& GetPlayableAsset() const { return asset; }
    // Stops first when a graph exists.
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> value);
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode value) { wrapMode = value; }

    PlayState GetState() const { return state; }
    bool HasGraph() const { return graph != nullptr; }
    double GetDuration() const { return asset ? asset->GetDuration() : 0.0; }
    // The time asked for by a seek not yet done, else the time of the last pass.
    double GetTime() const { return seek ? *seek : time; }
    // A seek done at the next pass; a negative or NaN time counts as 0.
    void SetTime(double value);

    // Idle: builds the graph and plays from the current time. Paused: resumes. Play, Pause and
    // Evaluate build no graph while the director's object is being destroyed.
    void Play();
    // Idle: builds the graph and pauses. Playing: pauses; active clips get their clip-end notice.
    void Pause();
    // Paused: plays on. Idle: like Play.
    void Resume();
    // Clip-end to active clips, destroy notices to every behaviour and then every mixer, the graph
    // dropped, time reset to 0, then the stopped event. Nothing without a graph.
    void Stop();
    // Builds the graph when there is none and runs one pass at the current time without moving it.
    void Evaluate();

    // The exposed-reference table: a name gives an object set by code, or else the object at a
    // path below the director's object (an empty path: the director's object itself).
    void SetReferencePath(const std::string& name, std::string path);
    void SetReferenceValue(const std::string& name, engine::SceneObject* object);
    engine::SceneObject* ResolveReference(std::string_view name) const;

    // Subscribers are held weakly: a destroyed subscriber is not called.
    int AddStopped(const engine::Object& subscriber, StoppedHandler handler);
    void RemoveStopped(int id);

    void Deserialize(const nlohmann::json& fields) override;
    void Serialize(nlohmann::json& fields) const override;

    // One pass of every playing director: the timelines phase calls it.
    static void StepAll(float dt);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ClipPlayable {
        const TimelineClip* clip = nullptr;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };
    struct TrackPlayable {
        std::unique_ptr<MixerBehaviour> mixer;
        std::vector<ClipPlayable> clips;
        std::vector<MixerInput> inputs;
    };
    struct Graph {
        std::shared_ptr<TimelineAsset> asset;
        std::vector<TrackPlayable> tracks;
    };
    struct Reference {
        std::string path;
        engine::Ref<engine::SceneObject> object;
        bool byValue = false;
    };
    struct Subscriber {
        int id = 0;
        engine::Ref<engine::Object> owner;
        StoppedHandler handler;
    };

    // False, with no graph, while the object is being destroyed.
    bool BuildGraph();
    void RunPass(float dt);
    void EvaluateGraph(double t, float dt, bool replay);
    void EndActiveClips();
    void ApplyRequests(bool reachedEnd);
    void PauseNow();
    void StopNow();
    void RaiseStopped();
    void Enlist();
    void Guard(const std::function<void()>& notice) const;

    std::shared_ptr<TimelineAsset> asset;
    WrapMode wrapMode = WrapMode::None;
    PlayState state = PlayState::Idle;
    std::unique_ptr<Graph> graph;
    double time = 0.0;
    std::optional<double> seek;
    bool replayPending = false;
    bool inPass = false;
    bool stopping = false;
    bool pauseRequested = false;
    bool stopRequested = false;
    std::map<std::string, Reference, std::less<>> references;
    std::vector<Subscriber> stopped;
    int nextSubscriber = 1;
};

} // namespace timeline
