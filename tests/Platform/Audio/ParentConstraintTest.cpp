/*
 * Exercises the source list of a ParentConstraint: adding, replacing and removing entries, indices
 * out of range, and a source whose object is destroyed.
 */
#include "Platform/Audio/ParentConstraint.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

using audio::ConstraintSource;
using audio::ParentConstraint;

TEST(ParentConstraint, KeepsWeightedSourcesAndRefusesBadIndices) {
    engine::World::Reset();
    engine::SceneObject* follower = engine::SceneObject::Create("follower");
    engine::SceneObject* leader = engine::SceneObject::Create("leader");
    auto* constraint = follower->AddComponent<ParentConstraint>();
    EXPECT_FALSE(constraint->GetConstraintActive());

    // AddSource returns the index of the new entry, here the first one.
    EXPECT_EQ(constraint->AddSource({&leader->GetTransform(), 1.0f}), 0);
    constraint->SetConstraintActive(true);
    EXPECT_EQ(constraint->GetSourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform.Get(), &leader->GetTransform());
    EXPECT_FLOAT_EQ(constraint->GetSource(0).weight, 1.0f);
    constraint->SetSource(0, {&leader->GetTransform(), 0.5f});
    EXPECT_FLOAT_EQ(constraint->GetSource(0).weight, 0.5f);

    // With one source, index 1 is just past the end and -1 lies before the start. Both log an
    // error and leave the list alone, and GetSource returns an entry without a transform.
    engine::LogCapture capture;
    constraint->RemoveSource(1);
    EXPECT_FALSE(constraint->GetSource(-1).sourceTransform);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(constraint->GetSourceCount(), 1);

    constraint->RemoveSource(0);
    EXPECT_EQ(constraint->GetSourceCount(), 0);

    constraint->AddSource({&leader->GetTransform(), 1.0f});
    // The constraint does not keep its leader alive; once that is destroyed, the stored reference
    // tests as false.
    engine::Object::DestroyImmediate(leader);
    EXPECT_FALSE(constraint->GetSource(0).sourceTransform);
    engine::World::Reset();
}
