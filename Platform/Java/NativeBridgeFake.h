#pragma once

#include "Platform/Java/ScriptedObject.h"
#include "Platform/Java/Value.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace java {

// The answer sent back by name, as the publisher SDK does through SendMessage.
struct Message {
    std::string objectName;
    std::string methodName;
    std::string text;
};

// When a queued answer is sent: a number of frames after the call (0: during the call), or held
// until the test fires it.
struct Timing {
    static Timing AfterFrames(int frames) { return {frames, false}; }
    static Timing WhenFired() { return {0, true}; }
    int frames = 0;
    bool held = false;
};

struct BridgeMethod {
    std::string_view name;
    std::vector<ArgKind> params;
    ResultKind result;
};

// A scripted stand-in of the publisher SDK's NativeBridge object, installed under its class and
// static field while it lives (one at a time). Each method answers its set result, its handler
// or a neutral default (empty text, 0, false; the free-space query reads the real free bytes of
// the data folder, by default the app's persistent data path; the API level is 33), and sends
// the next answer queued for it.
class NativeBridgeFake {
public:
    using Handler = ScriptedObject::Handler;

    NativeBridgeFake();
    ~NativeBridgeFake();
    NativeBridgeFake(const NativeBridgeFake&) = delete;
    NativeBridgeFake& operator=(const NativeBridgeFake&) = delete;

    // Every method of the bridge with its Java signature.
    static const std::vector<BridgeMethod>& Methods();

    // The value must be of the method's result kind.
    void SetResult(std::string_view method, Result value);
    void SetHandler(std::string_view method, Handler handler);
    void SetFailure(std::string_view method, JavaException failure);
    void ClearFailure(std::string_view method);
    void SetDataFolder(std::filesystem::path folder);

    // The next call of the method takes the first queued answer and sends its messages in order.
    void QueueAnswer(std::string_view method, std::vector<Message> messages, Timing when);
    // Sends every held answer now, from the calling thread; returns the number of messages.
    size_t FireHeld();
    size_t HeldCount() const;

    ScriptedObject& Object() { return *object; }

private:
    struct QueuedAnswer {
        std::vector<Message> messages;
        Timing when;
    };

    Result Respond(const BridgeMethod& method, const Args& args);
    void Send(QueuedAnswer answer);

    std::shared_ptr<ScriptedObject> object;
    mutable std::mutex lock;
    std::map<std::string, Result, std::less<>> results;
    std::map<std::string, Handler, std::less<>> handlers;
    std::map<std::string, std::vector<QueuedAnswer>, std::less<>> queued;
    std::vector<Message> held;
    std::filesystem::path dataFolder;
};

} // namespace java
