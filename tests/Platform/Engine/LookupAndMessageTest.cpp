/*
 * Checks how components and objects are found, and how messages travel through a scene. Lookups
 * skip whatever is inactive or disabled unless the caller asks for it, and a type search also
 * matches subclasses. The tests label components or name their handlers, then compare lists of
 * strings, so order is checked along with membership. Message handlers write to the fixture's
 * journal, and what they throw ends up in the log.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <stdexcept>

using namespace engine;

namespace {
class Base : public Component {
public:
    std::string label;
};
class Derived : public Base {};
class Unrelated : public Component {};

// Returns Base even for a Derived component, so that both kinds can be labelled and compared in
// one list.
Base* AddLabeled(SceneObject* object, const std::string& label, bool derived = false) {
    Base* added = derived ? object->AddComponent<Derived>() : object->AddComponent<Base>();
    added->label = label;
    return added;
}

std::vector<std::string> Labels(const std::vector<Base*>& found) {
    std::vector<std::string> labels;
    for (Base* b : found)
        labels.push_back(b->label);
    return labels;
}
} // namespace

using Lookup = EngineTest;

TEST_F(Lookup, ComponentsInChildrenComeDepthFirstAndHonourInactive) {
    auto* root = SceneObject::Create("root");
    auto* a = SceneObject::Create("a", root);
    auto* a1 = SceneObject::Create("a1", a);
    auto* b = SceneObject::Create("b", root);
    AddLabeled(root, "root");
    AddLabeled(a1, "a1", true);
    // The component on a1 was added before this one, yet the results list a first: the order
    // follows the hierarchy, not the order of adding.
    AddLabeled(a, "a");
    AddLabeled(b, "b");
    // Hides a1 as well, although a1 itself was never switched off.
    a->SetActive(false);
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Base>()), (std::vector<std::string>{"root", "b"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Base>(true)),
              (std::vector<std::string>{"root", "a", "a1", "b"}));
    EXPECT_EQ(a->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Derived>(true)->label, "a1");
    // The search upwards begins with the object itself, so a1 finds its own component before that
    // of its parent.
    EXPECT_EQ(a1->GetComponentInParent<Base>(true)->label, "a1");
    EXPECT_EQ(b->GetComponentInParent<Unrelated>(), nullptr);
    EXPECT_EQ(root->GetComponent<Transform>(), &root->GetTransform());
}

TEST_F(Lookup, SceneSearchFindsTypeOrSubclassAmongActiveEnabled) {
    AddLabeled(SceneObject::Create("one"), "one");
    Base* off = AddLabeled(SceneObject::Create("two"), "two", true);
    // Covers both reasons to be skipped: here the component is disabled on an active object, below
    // the object is inactive while its component stays enabled.
    off->SetEnabled(false);
    auto* hidden = SceneObject::Create("three");
    AddLabeled(hidden, "three", true);
    hidden->SetActive(false);
    EXPECT_EQ(Labels(World::FindObjectsOfType<Base>()), (std::vector<std::string>{"one"}));
    EXPECT_EQ(Labels(World::FindObjectsOfType<Base>(true)),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(World::FindObjectOfType<Derived>(), nullptr);
    // Both "two" and "three" hold a Derived; the one created first is returned.
    EXPECT_EQ(World::FindObjectOfType<Derived>(true)->label, "two");
}

TEST_F(Lookup, FindByNameSeesOnlyActiveObjectsUnlessAskedForInactiveOnes) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    EXPECT_EQ(SceneObject::Find("child"), child);
    parent->SetActive(false);
    // The child is hidden through its parent, without having been switched off itself.
    EXPECT_EQ(SceneObject::Find("child"), nullptr);
    EXPECT_EQ(SceneObject::Find("parent"), nullptr);
    EXPECT_EQ(SceneObject::Find("child", true), child);
    EXPECT_EQ(SceneObject::Find("parent", true), parent);
}

namespace {
// Turns each kind of message argument into text, so that a test can compare what arrived as
// "who=value". The pointer heard must be set before a message is sent, because the handler uses it
// without a check.
class Listener : public Component {
public:
    std::vector<std::string>* heard = nullptr;
    void Listen(const std::string& who) {
        RegisterMessage("Ping", [this, who](const MessageArg& arg) {
            std::string value;
            switch (arg.GetKind()) {
            case MessageArg::Kind::None:
                value = "none";
                break;
            case MessageArg::Kind::Text:
                value = arg.GetText();
                break;
            case MessageArg::Kind::Number:
                // Numbers travel as floating point; the cast makes 3.0 read "3" rather than
                // "3.000000".
                value = std::to_string(static_cast<int>(arg.GetNumber()));
                break;
            case MessageArg::Kind::Object:
                value = arg.GetObject() ? arg.GetObject()->GetName() : "null";
                break;
            }
            heard->push_back(who + "=" + value);
        });
    }
};
} // namespace

using Messages = EngineTest;

TEST_F(Messages, SendReachesEveryComponentOfTheObjectInOrder) {
    auto* object = SceneObject::Create("o");
    for (const char* who : {"first", "second"}) {
        auto* listener = object->AddComponent<Listener>();
        listener->heard = &journal;
        listener->Listen(who);
    }
    auto* thrower = object->AddComponent<Listener>();
    // Throws on each of the 4 sends: every failure is logged, and SendMessage still reports that
    // the message was received.
    thrower->RegisterMessage("Ping", [](const MessageArg&) { throw std::runtime_error("bad handler"); });
    EXPECT_TRUE(object->SendMessage("Ping", "hi"));
    EXPECT_TRUE(object->SendMessage("Ping", 3.0));
    EXPECT_TRUE(object->SendMessage("Ping", object));
    EXPECT_TRUE(object->SendMessage("Ping"));
    EXPECT_EQ(journal, (std::vector<std::string>{"first=hi", "second=hi", "first=3", "second=3", "first=o",
                                                 "second=o", "first=none", "second=none"}));
    EXPECT_EQ(log.Count(LogType::Exception), 4u);
}

// The first handler destroys the object and with it the second listener, so the send must stop
// there and not touch the remaining handlers. The result is still true, because one handler did
// receive the message.
TEST_F(Messages, AHandlerThatDestroysTheObjectAtOnceEndsTheSend) {
    auto* object = SceneObject::Create("door");
    auto* closer = object->AddComponent<Listener>();
    closer->RegisterMessage("Close", [object](const MessageArg&) { Object::DestroyImmediate(object); });
    auto* after = object->AddComponent<Listener>();
    after->RegisterMessage("Close", [this](const MessageArg&) { journal.push_back("after"); });
    EXPECT_TRUE(object->SendMessage("Close"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(Messages, ReceiverIsRequiredUnlessToldOtherwise) {
    auto* object = SceneObject::Create("silent");
    // With the last argument false, a missing receiver is no error; the return value still tells
    // the caller that nobody answered. By default the same case logs an error that names the
    // message.
    EXPECT_FALSE(object->SendMessage("Nobody", {}, false));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_FALSE(object->SendMessage("Nobody"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Nobody"));
}

TEST_F(Messages, BroadcastReachesActiveDescendants) {
    auto* root = SceneObject::Create("root");
    auto* on = SceneObject::Create("on", root);
    auto* off = SceneObject::Create("off", root);
    for (auto* object : {root, on, off}) {
        auto* listener = object->AddComponent<Listener>();
        listener->heard = &journal;
        listener->Listen(object->GetName());
    }
    // The broadcast starts with the root's own listener and passes over this child, even though
    // its handler stays registered.
    off->SetActive(false);
    EXPECT_TRUE(root->BroadcastMessage("Ping", "x"));
    EXPECT_EQ(journal, (std::vector<std::string>{"root=x", "on=x"}));
}
