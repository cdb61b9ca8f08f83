/*
 * Exercises how a component keeps an ordered list of children: adding, finding, reordering, moving
 * to another parent, removing and disposing. The tests build small trees, change them, and read
 * back names, indices and parent pointers, because the list and the child's parent pointer have to
 * agree. A shared pointer or an engine Ref held beside the tree lets a test tell a child that was
 * merely detached from one that was disposed.
 */
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/GComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<ui::GObject> Named(const std::string& name) {
    auto object = std::make_shared<ui::GObject>();
    object->SetName(name);
    return object;
}

std::vector<std::string> Names(const ui::GComponent& component) {
    std::vector<std::string> names;
    for (const auto& child : component.GetChildren())
        names.push_back(child->GetName());
    return names;
}

} // namespace

TEST(Component, ChildrenKeepTheirOrderAndAreFoundByName) {
    auto panel = std::make_shared<ui::GComponent>();
    panel->AddChild(Named("a"));
    panel->AddChild(Named("b"));
    panel->AddChildAt(Named("front"), 0);
    auto duplicate = Named("b");
    panel->AddChild(duplicate);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"front", "a", "b", "b"}));
    // The lookup by name takes the first match in child order: the b at index 2, not the duplicate
    // at 3.
    EXPECT_EQ(panel->GetChild("b"), panel->GetChildAt(2));
    EXPECT_EQ(panel->GetChild("missing"), nullptr);
    EXPECT_EQ(panel->GetChildAt(4), nullptr);
    EXPECT_EQ(panel->GetChildIndex(duplicate.get()), 3);
    EXPECT_EQ(duplicate->GetParent(), panel.get());

    panel->SetChildIndex(duplicate.get(), 0);
    EXPECT_EQ(panel->GetChildIndex(duplicate.get()), 0);
    // An index past the end is clamped to the last place, here 3.
    panel->SetChildIndex(duplicate.get(), 99);
    EXPECT_EQ(panel->GetChildIndex(duplicate.get()), 3);
    // Adding a child that the panel already has moves it, so front, a, b, duplicate becomes front,
    // duplicate, a, b and the count stays 4.
    panel->AddChildAt(duplicate, 1);
    EXPECT_EQ(Names(*panel), (std::vector<std::string>{"front", "b", "a", "b"}));
    EXPECT_EQ(panel->NumChildren(), 4);
}

TEST(Component, AddingMovesAChildFromItsOldParent) {
    auto first = std::make_shared<ui::GComponent>();
    auto second = std::make_shared<ui::GComponent>();
    auto child = Named("child");
    first->AddChild(child);
    second->AddChild(child);
    EXPECT_EQ(first->NumChildren(), 0);
    EXPECT_EQ(child->GetParent(), second.get());
}

TEST(Component, ACycleOrADisposedChildIsRefusedWithAnError) {
    // The capture has to exist before the refused calls, as it counts the error each of them logs.
    engine::LogCapture log;
    auto outer = std::make_shared<ui::GComponent>();
    auto inner = std::make_shared<ui::GComponent>();
    outer->AddChild(inner);
    EXPECT_EQ(inner->AddChild(outer), nullptr);
    EXPECT_EQ(outer->AddChild(outer), nullptr);
    auto disposed = Named("gone");
    disposed->Dispose();
    EXPECT_EQ(outer->AddChild(disposed), nullptr);
    // With one child, index 5 lies past the end. AddChildAt refuses it, unlike SetChildIndex,
    // which clamps.
    EXPECT_EQ(outer->AddChildAt(Named("far"), 5), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 4u);
    EXPECT_EQ(outer->NumChildren(), 1);
    EXPECT_EQ(outer->GetParent(), nullptr);
}

TEST(Component, RemovingHandsTheChildBackAliveUnlessDisposed) {
    auto panel = std::make_shared<ui::GComponent>();
    ui::GObject* kept = panel->AddChild(Named("kept"));
    ui::GObject* dropped = panel->AddChild(Named("dropped"));
    auto removed = panel->RemoveChild(kept);
    ASSERT_EQ(removed.get(), kept);
    EXPECT_FALSE(removed->IsDisposed());
    EXPECT_EQ(removed->GetParent(), nullptr);
    engine::Ref<ui::GObject> droppedRef(dropped);
    // The returned pointer keeps the object alive for the rest of this expression, so its disposed
    // state can still be read.
    EXPECT_TRUE(panel->RemoveChild(dropped, true)->IsDisposed());
    EXPECT_FALSE(droppedRef);
    // The object still lives through removed, but it is no longer a child, so there is nothing to
    // hand back.
    EXPECT_EQ(panel->RemoveChild(kept), nullptr);
}

TEST(Component, DisposeTakesTheTreeDownAndOutOfItsParent) {
    auto root = std::make_shared<ui::GComponent>();
    auto panel = std::make_shared<ui::GComponent>();
    auto leaf = Named("leaf");
    panel->AddChild(leaf);
    root->AddChild(panel);
    panel->AddEventListener("click", [](ui::EventContext&) {});

    panel->Dispose();
    EXPECT_TRUE(panel->IsDisposed());
    EXPECT_TRUE(leaf->IsDisposed());
    EXPECT_EQ(root->NumChildren(), 0);
    EXPECT_EQ(panel->NumChildren(), 0);
    EXPECT_FALSE(panel->HasEventListeners("click"));
    // Disposing a second time must be harmless.
    panel->Dispose();
}

TEST(Component, EngineDestroyDisposesAtOnce) {
    auto root = std::make_shared<ui::GComponent>();
    ui::GObject* child = root->AddChild(Named("child"));
    engine::Ref<ui::GObject> ref(child);
    // No frame is run before the checks, so the disposal cannot be put off to the end of a frame.
    engine::Object::Destroy(child);
    EXPECT_FALSE(ref);
    EXPECT_EQ(root->NumChildren(), 0);
}

TEST(Component, AChildOutlivingItsParentForgetsIt) {
    auto child = Named("child");
    {
        // The block drops the parent's only owner while the test still holds the child, whose
        // parent pointer would otherwise dangle.
        auto parent = std::make_shared<ui::GComponent>();
        parent->AddChild(child);
    }
    EXPECT_EQ(child->GetParent(), nullptr);
}
