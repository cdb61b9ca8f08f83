/*
 * Checks the skinning helpers on small assets built in memory, with expected values that can be
 * worked out by hand. SkinningAsset supplies a root and a hand one unit above it, and each test
 * adds the clips or bones it needs. Null assets, indices out of range and stripped frames are
 * covered next to the ordinary results.
 */
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using Util = GPUSkinningUtil;
using Wrap = GPUSkinningWrapMode;

// One second at 30 fps gives frames 0 to 29, so a normalized time is scaled by 29 and cut down:
// 0.5 x 29 = 14.5 gives 14. Results are held in range both ways: time 2.0 gives 29, frame -3 gives
// 0 and frame 40 gives 1.
TEST(GPUSkinningUtilTest, FramesAndNormalizedTimes) {
    auto anim = SkinningAsset::Make("g");
    const GPUSkinningClip& clip = SkinningAsset::AddClip(*anim, "run", 1.0f, 30, Wrap::Loop);
    EXPECT_EQ(Util::NormalizeTimeToFrameIndex(&clip, 1.0f), 29);
    EXPECT_EQ(Util::NormalizeTimeToFrameIndex(&clip, 2.0f), 29);
    EXPECT_EQ(Util::NormalizeTimeToFrameIndex(&clip, 0.5f), 14);
    EXPECT_EQ(Util::NormalizeTimeToFrameIndex(nullptr, 0.5f), 0);
    EXPECT_EQ(Util::FrameIndexToNormalizedTime(&clip, -3), 0.0f);
    EXPECT_EQ(Util::FrameIndexToNormalizedTime(&clip, 40), 1.0f);
    EXPECT_FLOAT_EQ(Util::FrameIndexToNormalizedTime(&clip, 29 / 2), 14.0f / 29.0f);
    GPUSkinningClip single = clip;
    // The copy still holds 30 frame records, yet its last index is 0: the count comes from length
    // x fps, not from the frame list.
    single.length = 1.0f / 30.0f;
    EXPECT_EQ(Util::FrameIndexToNormalizedTime(&single, 0), 0.0f) << "one frame divides by nothing";
    EXPECT_EQ(Util::NormalizeTimeToFrameIndex(&single, 1.0f), 0);
}

TEST(GPUSkinningUtilTest, BonePathsAndTree) {
    auto anim = SkinningAsset::Make("g");
    GPUSkinningBone finger;
    finger.name = "Finger";
    // Both directions of the link are set, because a bone's path leads up to its parents while the
    // tree prints downwards from the root.
    finger.parentBoneIndex = 1;
    anim->bones.push_back(finger);
    anim->bones[1].childrenBonesIndices = {2};
    EXPECT_EQ(Util::BoneHierarchyPath(anim.get(), 2), "Root/Hand/Finger");
    EXPECT_EQ(Util::BoneHierarchyPath(anim.get(), 3), std::nullopt);
    // The cast picks the overload that takes the animation.
    EXPECT_EQ(Util::BoneHierarchyPath(static_cast<const GPUSkinningAnimation*>(nullptr), 0), std::nullopt);
    EXPECT_EQ(Util::BonesHierarchyTree(anim.get()), "Root\n    Hand\n        Finger\n");
    EXPECT_EQ(Util::BonesHierarchyTree(nullptr), std::nullopt);
}

// Each bone counts as one point. With both matrices moved by 5, the root lies at (5, 0, 0) and the
// hand at (5, 1, 0); a margin of 0.5 gives the first box. Root motion subtracts the root's
// position, leaving (0, 0, 0) to (0, 1, 0).
TEST(GPUSkinningUtilTest, BoundsMeasureTheFirstFrameRelativeToItsRootWithRootMotion) {
    auto anim = SkinningAsset::Make("g");
    EXPECT_EQ(Util::CalculateBounds(anim.get(), 0.1f), engine::Bounds()) << "no clips";
    GPUSkinningClip& clip = SkinningAsset::AddClip(*anim, "run", 1.0f, 2, Wrap::Loop);
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 0.0f, 0.0f));
    clip.frames[0].matrices = {moved, moved};
    engine::Bounds bounds = Util::CalculateBounds(anim.get(), 0.5f);
    EXPECT_EQ(bounds.GetMin(), glm::vec3(4.5f, -0.5f, -0.5f));
    EXPECT_EQ(bounds.GetMax(), glm::vec3(5.5f, 1.5f, 0.5f));
    clip.rootMotionEnabled = true;
    bounds = Util::CalculateBounds(anim.get(), 0.0f);
    EXPECT_EQ(bounds.GetMin(), glm::vec3(0.0f));
    EXPECT_EQ(bounds.GetMax(), glm::vec3(0.0f, 1.0f, 0.0f));
    // Keeps the matrix of bone 1 as an exposed joint and strips the full list, so the bounds have
    // nothing left to measure and joint 0 reads as identity.
    clip.frames[0].FillJointMatrices({1});
    EXPECT_EQ(Util::CalculateBounds(anim.get(), 0.0f), engine::Bounds()) << "stripped frames";
    EXPECT_EQ(clip.frames[0].GetJointMatrix(1), moved);
    EXPECT_EQ(clip.frames[0].GetJointMatrix(0), glm::mat4(1.0f)) << "not exposed";
}

TEST(GPUSkinningUtilTest, DigestAndClipLookup) {
    EXPECT_EQ(Util::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    auto anim = SkinningAsset::Make("g");
    SkinningAsset::AddClip(*anim, "run", 1.0f, 2, Wrap::Loop);
    SkinningAsset::AddClip(*anim, "run", 2.0f, 2, Wrap::Once);
    // The capture has to exist before the first lookup, since that lookup builds the name table
    // and reports the duplicate.
    engine::LogCapture log;
    engine::LogSink::SetEcho(false);
    ASSERT_NE(anim->GetClip("run"), nullptr);
    EXPECT_EQ(anim->GetClip("run")->length, 1.0f) << "the first of two clips with one name";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "logged once, when the table is built";
    EXPECT_EQ(anim->GetClip(""), nullptr);
    EXPECT_EQ(anim->GetClip("walk"), nullptr);
    engine::LogSink::SetEcho(true);
}

} // namespace
