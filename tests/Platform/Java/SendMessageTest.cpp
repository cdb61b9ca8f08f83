/*
 * Checks that SendMessage queues a text for a named object and method and that World::RunFrame
 * delivers it. Receivers are created first, messages are sent from the test or a worker thread,
 * and frames are then run to see what arrived. World and Dispatcher are shared between tests, so
 * the fixture clears both at the start.
 */
#include "Platform/Java/SendMessage.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/World.h"
#include "Receiver.h"

#include <gtest/gtest.h>
#include <thread>

namespace java {
namespace {

using testing::MakeReceiver;

class SendMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Dispatcher::Drain();
    }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(SendMessageTest, MessageFromWorkerArrivesAtNextFrameAtTheNamedObjectAndMethod) {
    auto* target = MakeReceiver("Receiver", {"OnPing", "OnOther"});
    auto* bystander = MakeReceiver("Bystander", {"OnPing"});

    std::thread worker([] { SendMessage("Receiver", "OnPing", "hello"); });
    // The worker has finished sending by now, so the empty list below shows that delivery waits
    // for a frame and is not merely late.
    worker.join();
    EXPECT_TRUE(target->received.empty());

    engine::World::RunFrame(0.1f);
    EXPECT_EQ(target->received, std::vector<std::string>{"OnPing:hello"});
    EXPECT_TRUE(bystander->received.empty());

    // A delivered message must leave the queue; a second frame must not repeat it.
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(target->received.size(), 1u);
}

TEST_F(SendMessageTest, MessagesKeepTheirOrder) {
    auto* target = MakeReceiver("Receiver", {"A", "B"});
    SendMessage("Receiver", "A", "1");
    SendMessage("Receiver", "B", "2");
    SendMessage("Receiver", "A", "3");
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(target->received, (std::vector<std::string>{"A:1", "B:2", "A:3"}));
}

TEST_F(SendMessageTest, MessageToAbsentOrInactiveObjectIsLostSilently) {
    auto* inactive = MakeReceiver("Sleeper", {"OnPing"});
    inactive->GetSceneObject().SetActive(false);
    // Capture starts after the setup, so the lines checked below come from sending and delivery.
    engine::LogCapture log;
    SendMessage("Nobody", "OnPing", "x");
    SendMessage("Sleeper", "OnPing", "x");
    engine::World::RunFrame(0.1f);
    EXPECT_TRUE(inactive->received.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SendMessageTest, HandlerFailureIsLoggedWithoutThePayloadAndLaterMessagesStillArrive) {
    auto* target = MakeReceiver("Receiver", {"OnOk"});
    // Registered directly instead of through Listen, since the handler has to throw.
    target->RegisterMessage("OnBad",
                            [](const engine::MessageArg&) { throw std::runtime_error("handler broke"); });
    engine::LogCapture log;
    // The failing message goes first: "fine" arrives only if the exception does not stop the rest
    // of the queue. The log may name object, method and error, but not the text sent.
    SendMessage("Receiver", "OnBad", "secret-token");
    SendMessage("Receiver", "OnOk", "fine");
    engine::World::RunFrame(0.1f);
    EXPECT_TRUE(log.Contains("Receiver"));
    EXPECT_TRUE(log.Contains("OnBad"));
    EXPECT_TRUE(log.Contains("handler broke"));
    EXPECT_FALSE(log.Contains("secret-token"));
    EXPECT_EQ(target->received, std::vector<std::string>{"OnOk:fine"});
}

} // namespace
} // namespace java
