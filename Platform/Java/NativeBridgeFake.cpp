/*
 * Plays the Java bridge class by defining its methods on a scripted object and publishing that
 * object in a static field of Runtime. Calls to those methods arrive in Respond, which answers
 * from a handler, a fixed result or a default, in that order, and then sends at most one queued
 * answer. Such an answer goes out at once, after some frames, or when FireHeld is called.
 * Settings, queues and held messages share one lock, which is let go before handlers and
 * SendMessage run, so that these can use the fake again.
 */
#include "Platform/Java/NativeBridgeFake.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Java/JavaTexts.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Platform/Java/Runtime.h"
#include "Platform/Java/SendMessage.h"

#include <stdexcept>
#include <sys/statvfs.h>

namespace java {
namespace {
constexpr int32_t kDefaultApiLevel = 33;

using K = ArgKind;
using R = ResultKind;

// Returns a reference into the static table, so it stays valid after the call. An unknown name
// throws, which is why some callers use this purely as a check.
const BridgeMethod& Find(std::string_view name) {
    for (const auto& method : NativeBridgeFake::Methods())
        if (method.name == name)
            return method;
    throw std::invalid_argument(std::string(texts::kUnknownBridgeMethod) + std::string(name));
}

// The free bytes of the file system that holds the folder, found through its nearest existing
// ancestor (the app's data folder may not have been made yet).
int64_t FreeBytes(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path probe = std::filesystem::absolute(folder, error);
    struct statvfs info {};
    while (!probe.empty()) {
        // statvfs fails for a path that does not exist, and the loop then tries the parent: for
        // /data/app/new with only /data present, the third try succeeds.
        if (statvfs(probe.c_str(), &info) == 0)
            return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
        // The root is its own parent; without this test the loop would not end there.
        if (probe == probe.parent_path())
            break;
        probe = probe.parent_path();
    }
    return 0;
}

// The two methods picked by name come first, since their kinds alone would lead to the general
// answers below.
Result DefaultAnswer(const BridgeMethod& method, const std::filesystem::path& folder) {
    if (method.name == bridge::kGetFreeSpace)
        return Result::Long(FreeBytes(folder));
    if (method.name == bridge::kGetApiLevel)
        return Result::Int(kDefaultApiLevel);
    if (method.result == ResultKind::String)
        return Result::String(std::string());
    return Result::Default(method.result);
}

// Each frame drains the dispatcher once, so a re-posted countdown advances one frame per drain.
void SendAfterFrames(int frames, std::vector<Message> messages) {
    // With frames at 2, the countdown is posted, posted again with 1 left, and sends on the second
    // drain. Zero or less sends at once, inside the caller's own call.
    if (frames <= 0) {
        for (auto& m : messages)
            SendMessage(m.objectName, m.methodName, m.text);
        return;
    }
    // The lambda is mutable so that the captured messages can be moved onwards; in a const lambda
    // the move would turn into a copy.
    engine::Dispatcher::Post([frames, messages = std::move(messages)]() mutable {
        SendAfterFrames(frames - 1, std::move(messages));
    });
}
} // namespace

const std::vector<BridgeMethod>& NativeBridgeFake::Methods() {
    using namespace bridge;
    // A row gives name, parameter kinds and result kind. The table is static because Find and the
    // lambdas made in the constructor keep references to its rows.
    static const std::vector<BridgeMethod> methods = {
        {kInit, {}, R::Void},
        {kLogin, {}, R::Void},
        {kLogout, {}, R::Void},
        {kPay, {K::String, K::String, K::String, K::String}, R::Void},
        {kQueryProductList, {K::StringArray}, R::Void},
        {kGetProductInfo, {K::String}, R::String},
        {kBindAccount, {K::Int}, R::Void},
        {kGetBindInfoBits, {}, R::Int},
        {kGetBindStatus, {}, R::Bool},
        {kQueryBindInfo, {}, R::Void},
        {kSetRoleInfo, {K::String, K::String, K::Int, K::Int, K::Int, K::String}, R::Void},
        {kSubmitRoleInfo, {K::Int}, R::Void},
        {kSubmitFirebaseEvent, {K::String, K::String}, R::Void},
        {kSubmitAppsFlyerEvent, {K::String, K::String}, R::Void},
        {kSubmitFacebookEvent, {K::String, K::String}, R::Void},
        {kSubmitEventAtAll, {K::String, K::String}, R::Void},
        {kCheckPoint, {K::Int, K::String, K::Int}, R::Void},
        {kLogMessage, {K::String}, R::Void},
        {kLogParam, {K::String, K::String}, R::Void},
        {kLogException, {K::String, K::String, K::Int}, R::Void},
        {kReportSomethingBad,
         {K::Int, K::Int, K::String, K::String, K::Int, K::Long, K::String, K::Int, K::Int},
         R::Void},
        {kSubmitFeedback, {K::String}, R::Void},
        {kGetSDKInfo, {K::String}, R::String},
        {kLoadSurvey, {}, R::Void},
        {kShowSurvey, {}, R::Void},
        {kIsSurveyLoaded, {}, R::Bool},
        {kEnterUserCenter, {}, R::Void},
        {kEnterCustomerService, {}, R::Void},
        {kShowPrivacyPolicy, {}, R::Void},
        {kShowUserAgreement, {}, R::Void},
        {kGetFreeSpace, {}, R::Long},
        {kOpenNotificationSettings, {}, R::Void},
        {kStoreReview, {}, R::Void},
        {kOpenCamera, {}, R::Void},
        {kOpenGallery, {}, R::Void},
        {kPhotoSelected, {}, R::Void},
        {kGetApiLevel, {}, R::Int},
        {kOpenAppSettings, {}, R::Void},
    };
    return methods;
}

NativeBridgeFake::NativeBridgeFake()
    : object(std::make_shared<ScriptedObject>(std::string(bridge::kClassName))) {
    // The lambdas hold this and a reference to the table row, so the scripted object must not be
    // called once the fake is gone.
    for (const auto& method : Methods())
        object->Define(std::string(method.name), method.params, method.result,
                       [this, &method](const Args& args) { return Respond(method, args); });
    Runtime::DefineClass(std::string(bridge::kClassName));
    Runtime::SetStaticField(bridge::kClassName, std::string(bridge::kInstanceField), object);
}

NativeBridgeFake::~NativeBridgeFake() {
    Runtime::RemoveClass(bridge::kClassName);
}

void NativeBridgeFake::SetResult(std::string_view method, Result value) {
    // A wrong kind is refused here, when the answer is set, instead of surfacing later at the call
    // that receives it.
    if (Find(method).result != value.Kind())
        throw std::invalid_argument(std::string(texts::kWrongAnswerKind) + std::string(method));
    std::lock_guard guard(lock);
    results.insert_or_assign(std::string(method), std::move(value));
}

void NativeBridgeFake::SetHandler(std::string_view method, Handler handler) {
    // The result is dropped; the call is there to reject unknown names before anything is stored.
    Find(method);
    std::lock_guard guard(lock);
    handlers.insert_or_assign(std::string(method), std::move(handler));
}

void NativeBridgeFake::SetFailure(std::string_view method, JavaException failure) {
    object->SetFailure(Find(method).name, std::move(failure));
}

void NativeBridgeFake::ClearFailure(std::string_view method) {
    object->ClearFailure(method);
}

void NativeBridgeFake::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard guard(lock);
    dataFolder = std::move(folder);
}

void NativeBridgeFake::QueueAnswer(std::string_view method, std::vector<Message> messages, Timing when) {
    Find(method);
    std::lock_guard guard(lock);
    // Answers for one method line up, and a call uses up one of them: after two QueueAnswer calls,
    // the first call sends the first and the second call sends the other.
    queued[std::string(method)].push_back({std::move(messages), when});
}

size_t NativeBridgeFake::FireHeld() {
    std::vector<Message> toSend;
    {
        std::lock_guard guard(lock);
        // Taking the whole list under the lock lets the sending happen outside it. Messages held
        // while these are being sent wait for the next FireHeld.
        toSend.swap(held);
    }
    for (auto& m : toSend)
        SendMessage(m.objectName, m.methodName, m.text);
    // Counts messages, not answers: one held answer with three messages gives 3.
    return toSend.size();
}

size_t NativeBridgeFake::HeldCount() const {
    std::lock_guard guard(lock);
    return held.size();
}

Result NativeBridgeFake::Respond(const BridgeMethod& method, const Args& args) {
    // Copies are taken under the lock and used after it, so a handler may change the fake's
    // settings, even its own entry, while it runs.
    Handler handler;
    std::optional<Result> fixed;
    std::filesystem::path folder;
    {
        std::lock_guard guard(lock);
        if (auto h = handlers.find(method.name); h != handlers.end())
            handler = h->second;
        if (auto r = results.find(method.name); r != results.end())
            fixed = r->second;
        // A folder set through SetDataFolder wins; otherwise the app's persistent data path is
        // used.
        folder = dataFolder.empty() ? std::filesystem::path(engine::AppInfo::Current().persistentDataPath)
                                    : dataFolder;
    }
    // A call that raises sends nothing; its answer waits for the next call.
    Result result = handler ? handler(args) : fixed ? *fixed : DefaultAnswer(method, folder);
    std::optional<QueuedAnswer> answer;
    {
        std::lock_guard guard(lock);
        if (auto q = queued.find(method.name); q != queued.end() && !q->second.empty()) {
            // The queue is looked at only after the result is ready, so a handler that throws
            // leaves its answer in place.
            answer = std::move(q->second.front());
            q->second.erase(q->second.begin());
        }
    }
    // Sent before returning: with zero frames, the messages go to SendMessage before the caller
    // has its result.
    if (answer)
        Send(std::move(*answer));
    return result;
}

void NativeBridgeFake::Send(QueuedAnswer answer) {
    // Held takes precedence, and the frame count is then ignored.
    if (answer.when.held) {
        std::lock_guard guard(lock);
        for (auto& m : answer.messages)
            held.push_back(std::move(m));
        return;
    }
    SendAfterFrames(answer.when.frames, std::move(answer.messages));
}

} // namespace java
