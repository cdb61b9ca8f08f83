/*
 * Works out from the cut-scene's timeline source which lines the client should print, so the
 * expected story follows the content when its clips change. CutsceneStory sorts the Lua-event
 * clips by start, drops those a time jump skips and turns each remaining one into a line. The
 * helpers read the timeline's tracks by type, and a track that is not there throws.
 */
#include "tests/e2e/DemoDayStory.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The Lua-event clip types by number, and the text the scripts give the merchant's bubble.
constexpr const char* kEventTypes[] = {"None", "ShowSkip", "BlackIn", "BlackOut", "PlayDialog"};
constexpr const char* kGreeting = "Fresh bread, three coins a loaf!";

// Returns the first track of the type as a reference into the timeline, which must therefore
// outlive it.
const nlohmann::json& Track(const nlohmann::json& timeline, const std::string& type) {
    for (const nlohmann::json& track : timeline.at("tracks"))
        if (track.at("type") == type)
            return track;
    throw std::out_of_range(type);
}

// The fallback also sets the type read: 0.0 reads a double, where 0 would cut a time down to an
// int.
template <class T> T FieldOr(const nlohmann::json& clip, const char* key, T fallback) {
    const nlohmann::json& fields = clip.at("fields");
    return fields.contains(key) ? fields.at(key).get<T>() : fallback;
}

// A clip that a time jump passes over: it starts after the jump clip and ends before the jump's target.
bool JumpedOver(const nlohmann::json& timeline, const nlohmann::json& clip) {
    const double start = clip.at("start"), end = start + clip.at("duration").get<double>();
    for (const nlohmann::json& jump : Track(timeline, "TimeMachineTrack").at("clips")) {
        // A field left out reads as 0, so a clip without an action is no jump, while one without a
        // condition can be.
        if (FieldOr(jump, "action", 0) != 1 || FieldOr(jump, "condition", 0) != 0)
            continue;
        // With a jump clip at 5 and a target of 10, a clip from 6 to 8 is skipped; one from 6 to
        // 11 or one starting at 5 is kept.
        if (start > jump.at("start").get<double>() && end <= FieldOr(jump, "timeToJumpTo", 0.0))
            return true;
    }
    return false;
}

// Whether a bubble clip shows at a time.
bool BubbleShows(const nlohmann::json& timeline, double time) {
    // The start counts as inside and the end does not, so a bubble from 2 to 4 shows at 2 but not
    // at 4.
    for (const nlohmann::json& clip : Track(timeline, "DialogBubbleTrack").at("clips"))
        if (time >= clip.at("start").get<double>() &&
            time < clip.at("start").get<double>() + clip.at("duration").get<double>())
            return true;
    return false;
}

} // namespace

std::vector<std::string> CutsceneStory(const fs::path& sources) {
    const nlohmann::json timeline = DemoSource(sources, fs::path("Timelines") / "MarketScene.json");
    std::vector<nlohmann::json> clips = Track(timeline, "LuaEventTrack").at("clips");
    // A stable sort keeps clips with equal starts in the order of the source.
    std::stable_sort(clips.begin(), clips.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a.at("start").get<double>() < b.at("start").get<double>();
    });
    std::vector<std::string> story = {"the market cut-scene starts"};
    int heard = 0;
    for (const nlohmann::json& clip : clips) {
        if (JumpedOver(timeline, clip))
            continue;
        ++heard;
        // A function name wins over the event type. Without one, the type indexes kEventTypes, so
        // 2 gives BlackIn; it must lie between 0 and 4.
        std::string name = FieldOr(clip, "FuncName", std::string());
        if (name.empty())
            name = kEventTypes[FieldOr(clip, "eventType", 0)];
        const std::string param = FieldOr(clip, "Param", std::string());
        if (name == "PlayDialog")
            story.push_back(fmt::format("the merchant's bubble says: {}",
                                        BubbleShows(timeline, clip.at("start")) ? kGreeting : "nothing"));
        else if (name == "ShowSkip")
            story.push_back("cut-scene event ShowSkip (main camera while it plays: none)");
        else if (!param.empty())
            story.push_back(fmt::format("cut-scene event {} ({})", name, param));
        else
            story.push_back("cut-scene event " + name);
    }
    // Counts the clips that were kept, not all clips of the track.
    story.push_back(fmt::format("the cut-scene ended after {} events", heard));
    story.push_back("the cut-scene is over; the main camera is MapCamera(Clone)");
    return story;
}
