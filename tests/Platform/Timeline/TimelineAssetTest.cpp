/*
 * Loads timelines from JSON and checks both what a good document yields and why a bad one is
 * refused. FromJson returns an asset, or a null one with the reason in its last argument, and the
 * journal track registered by the fixture supplies the clip fields. The last test goes through
 * object templates instead and checks how a director finds the objects its timeline refers to by
 * name.
 */
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Timeline/TimelineComponents.h"
#include "tests/Platform/Timeline/TimelineFixture.h"

#include <nlohmann/json.hpp>

namespace {

using namespace timeline_test;
using timeline::TimelineAsset;

TEST_F(TimelineTest, ADocumentGivesTracksWithSortedClipsAndTheLargestEndAsDuration) {
    const auto document = nlohmann::json::parse(R"({"tracks": [
        {"type": "JournalTrack", "name": "Moves", "clips": [
            {"start": 2.0, "duration": 1.5, "name": "late", "fields": {"tag": "b", "speed": 2}},
            {"start": 0.5, "duration": 4.0, "name": "long", "fields": {"tag": "a", "target": "Hero"}}]},
        {"type": "JournalTrack"}]})");
    std::string why;
    auto asset = TimelineAsset::FromJson(document, "cut", why);
    ASSERT_TRUE(asset) << why;
    // The clips end at 2.0 + 1.5 = 3.5 and 0.5 + 4.0 = 4.5. The larger end counts, though that
    // clip starts first.
    EXPECT_DOUBLE_EQ(asset->GetDuration(), 4.5);
    ASSERT_EQ(asset->GetTracks().size(), 2u);
    const auto& clips = asset->GetTracks()[0]->GetClips();
    ASSERT_EQ(clips.size(), 2u);
    // Clips are ordered by start, so the one at 0.5 comes before the one at 2.0 that the document
    // lists first.
    EXPECT_EQ(clips[0].GetDisplayName(), "long");
    // Loading keeps only the exposed name; finding the object needs a director.
    EXPECT_EQ(clips[0].GetAssetAs<JournalClip>()->target.exposedName, "Hero");
    EXPECT_EQ(clips[1].GetAssetAs<JournalClip>()->tag, "b");
    // The document writes speed as the integer 2, which a float field accepts.
    EXPECT_FLOAT_EQ(clips[1].GetAssetAs<JournalClip>()->speed, 2.0f);
    EXPECT_EQ(asset->GetTracks()[0]->GetName(), "Moves");
    EXPECT_EQ(asset->GetTracks()[1]->GetTypeName(), "JournalTrack");
}

TEST_F(TimelineTest, ADocumentWithAFaultIsRefusedAsAWholeWithTheReason) {
    struct Case {
        const char* document;
        const char* reason;
    };
    // Each row pairs a document with a part of the expected reason. Numbers in quotes are not
    // converted, and 1e308 + 1e308 is refused because the sum overflows a double although both
    // numbers are finite.
    const Case cases[] = {
        {R"([])", "JSON object"},
        {R"({"tracks": {}})", "tracks"},
        {R"({"tracks": [{"type": "NoSuchTrack"}]})", "NoSuchTrack is not registered"},
        {R"({"tracks": [{"type": "JournalTrack", "clips": [{"start": -1}]}]})", "finite numbers"},
        {R"({"tracks": [{"type": "JournalTrack", "clips": [{"duration": "1"}]}]})", "finite numbers"},
        {R"({"tracks": [{"type": "JournalTrack", "clips": [{"start": 1e308, "duration": 1e308}]}]})",
         "finite sum"},
        {R"({"tracks": [{"type": "JournalTrack", "clips": [{"fields": {"speed": "fast"}}]}]})",
         "field speed"},
        {R"({"tracks": [{"type": "JournalTrack", "clips": [{"fields": {"target": 3}}]}]})", "field target"},
        {R"({"tracks": [{"type": "JournalTrack", "name": 5}]})", "track 0"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(TimelineAsset::FromJson(nlohmann::json::parse(c.document), "bad", why)) << c.document;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.document << " gave " << why;
    }
}

TEST_F(TimelineTest, ClipAndTrackCountsAreBounded) {
    nlohmann::json clips = nlohmann::json::array();
    // The <= makes one clip more than the limit. The clips give no duration, which is allowed, as
    // the full document at the end of the test loads with the same clips.
    for (size_t i = 0; i <= TimelineAsset::kMaxClipsPerTrack; ++i)
        clips.push_back({{"start", 0}});
    std::string why;
    EXPECT_FALSE(
        TimelineAsset::FromJson({{"tracks", {{{"type", "JournalTrack"}, {"clips", clips}}}}}, "big", why));
    EXPECT_NE(why.find("more than"), std::string::npos);

    nlohmann::json tracks = nlohmann::json::array();
    for (size_t i = 0; i <= TimelineAsset::kMaxTracks; ++i)
        tracks.push_back({{"type", "JournalTrack"}});
    EXPECT_FALSE(TimelineAsset::FromJson({{"tracks", tracks}}, "wide", why));

    // Full tracks, each within its own bound, past the bound over all tracks.
    clips.erase(clips.begin());
    tracks = nlohmann::json::array();
    // With one clip erased each track is exactly full. One track more than the quotient passes the
    // total: with limits of 10 and 4, say, 10 / 4 + 1 = 3 tracks hold 12 clips.
    for (size_t i = 0; i <= TimelineAsset::kMaxClips / TimelineAsset::kMaxClipsPerTrack; ++i)
        tracks.push_back({{"type", "JournalTrack"}, {"clips", clips}});
    EXPECT_FALSE(TimelineAsset::FromJson({{"tracks", tracks}}, "many", why));
    EXPECT_NE(why.find("in all"), std::string::npos) << why;
    // One track fewer brings the total back within the limit, so the refusal came from the total
    // and not from the tracks themselves.
    tracks.erase(tracks.begin());
    EXPECT_TRUE(TimelineAsset::FromJson({{"tracks", tracks}}, "full", why)) << why;
}

TEST_F(TimelineTest, ATemplateDirectorResolvesItsReferencesByPathBelowItsObject) {
    timeline::RegisterTimelineComponents();
    const auto document = nlohmann::json::parse(R"({"name": "Cut", "components": [
        {"type": "PlayableDirector", "fields": {"wrapMode": 0, "references": {"hero": "Actors/Hero", "self": ""}}}],
        "children": [{"name": "Actors", "children": [{"name": "Hero"}]}]})");
    engine::SceneObject* cut = engine::Instantiate(document);
    ASSERT_TRUE(cut);
    auto* director = cut->GetComponent<timeline::PlayableDirector>();
    ASSERT_TRUE(director);
    ASSERT_TRUE(director->ResolveReference("hero"));
    EXPECT_EQ(director->ResolveReference("hero")->GetName(), "Hero");
    EXPECT_EQ(director->ResolveReference("self"), cut);
    // A name missing from the table resolves to null and does not fail.
    EXPECT_FALSE(director->ResolveReference("nobody"));

    // A copy keeps the table and resolves below its own object.
    engine::SceneObject* copy = engine::Instantiate(*cut);
    auto* copied = copy->GetComponent<timeline::PlayableDirector>();
    EXPECT_EQ(copied->ResolveReference("self"), copy);
    // Both directors have the same path but different Hero objects. A copied pointer in place of
    // the path would make the copy drive the original's Hero.
    EXPECT_NE(copied->ResolveReference("hero"), director->ResolveReference("hero"));
}

} // namespace
