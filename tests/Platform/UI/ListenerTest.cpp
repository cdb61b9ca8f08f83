/*
 * Checks how a UI object adds, removes and dispatches event listeners, above all when a listener
 * changes the object during the dispatch. Listeners belong to an event type, run in the order they
 * were added and are removed by the id that adding returned. The tests let listeners write to a
 * captured vector or counter, so that both the order and the number of calls can be compared.
 */
#include "Platform/Engine/LogSink.h"
#include "Platform/UI/GComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

TEST(Listeners, RunInOrderWithSenderTypeAndData) {
    auto object = std::make_shared<ui::GObject>();
    std::vector<std::string> seen;
    object->AddEventListener("changed", [&](ui::EventContext& context) {
        EXPECT_EQ(context.sender, object.get());
        seen.push_back("first " + context.type + " " + std::to_string(std::any_cast<int>(context.data)));
    });
    object->AddEventListener("changed", [&](ui::EventContext&) { seen.push_back("second"); });
    object->AddEventListener("other", [&](ui::EventContext&) { seen.push_back("other"); });

    // The result tells whether the type had listeners. The data travels as std::any, so the
    // listener has to cast it to exactly int.
    EXPECT_TRUE(object->DispatchEvent("changed", 7));
    EXPECT_FALSE(object->DispatchEvent("nobody"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first changed 7", "second"}));
}

TEST(Listeners, RemovedOnesStopAndRemovalOfUnknownIdsIsHarmless) {
    auto object = std::make_shared<ui::GObject>();
    int calls = 0;
    const auto id = object->AddEventListener("tap", [&](ui::EventContext&) { ++calls; });
    // Both the type and the id must match; a mismatch in either returns false and leaves the
    // listener in place.
    EXPECT_FALSE(object->RemoveEventListener("tap", id + 100));
    EXPECT_FALSE(object->RemoveEventListener("other", id));
    EXPECT_TRUE(object->RemoveEventListener("tap", id));
    EXPECT_FALSE(object->HasEventListeners("tap"));
    EXPECT_FALSE(object->DispatchEvent("tap"));
    object->AddEventListener("tap", [&](ui::EventContext&) { ++calls; });
    object->AddEventListener("tap", [&](ui::EventContext&) { ++calls; });
    object->RemoveEventListeners("tap");
    object->DispatchEvent("tap");
    EXPECT_EQ(calls, 0);
}

TEST(Listeners, ChangesDuringADispatchTakeEffectSafely) {
    auto object = std::make_shared<ui::GObject>();
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference, because the id is
    // known only once the second listener is added.
    ui::GObject::ListenerId second = 0;
    object->AddEventListener("tap", [&](ui::EventContext&) {
        seen.push_back("first");
        object->RemoveEventListener("tap", second);
        object->AddEventListener("tap", [&](ui::EventContext&) { seen.push_back("added"); });
    });
    second = object->AddEventListener("tap", [&](ui::EventContext&) { seen.push_back("second"); });
    object->DispatchEvent("tap");
    // A listener removed during a dispatch is skipped at once, while one added during it waits for
    // the next dispatch.
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    seen.clear();
    object->DispatchEvent("tap");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(Listeners, AListenerThatDisposesOrDropsTheLastHoldStopsTheDispatchSafely) {
    auto parent = std::make_shared<ui::GComponent>();
    int after = 0;
    {
        auto child = std::make_shared<ui::GObject>();
        // The listener captures a raw pointer, since a shared one stored inside the child would
        // keep the child alive through itself.
        child->AddEventListener("tap", [child = child.get()](ui::EventContext&) { child->Dispose(); });
        child->AddEventListener("tap", [&](ui::EventContext&) { ++after; });
        parent->AddChild(child);
    }
    // The parent holds the only reference; the dispose inside the dispatch releases it.
    parent->GetChildAt(0)->DispatchEvent("tap");
    EXPECT_EQ(after, 0);
    EXPECT_EQ(parent->NumChildren(), 0);
}

TEST(Listeners, AFailingListenerIsLoggedAndTheNextStillRuns) {
    engine::LogCapture log;
    auto object = std::make_shared<ui::GObject>();
    object->SetName("button");
    int calls = 0;
    object->AddEventListener("tap", [](ui::EventContext&) { throw std::runtime_error("boom"); });
    object->AddEventListener("tap", [&](ui::EventContext&) { ++calls; });
    // The exception stays inside the dispatch. The log has to carry both its text and the object's
    // name, so that the failing listener can be found.
    EXPECT_TRUE(object->DispatchEvent("tap"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "boom"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "button"));
}
