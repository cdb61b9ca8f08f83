/*
 * Posts texts to the translation service and passes the raw answer to a callback. Configure must
 * supply the keys first; Translate then fills and signs the body and starts a routine that sends
 * it and waits. Requests run independently, so answers can arrive in any order and the ckey tells
 * the caller which is which.
 */
#include "Scripts/Common/Components/Translate/TranslateFunc.h"

#include "Platform/Engine/WallClock.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Config/Utf8Encoding.h"
#include "Scripts/GameLaunch/AppConfig.h"

#include <chrono>

namespace {
namespace texts = native_texts::translate;

int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(engine::WallClock::Now().time_since_epoch()).count();
}
} // namespace

TranslateFunc::TranslateFunc()
    : serviceUrl(texts::kServiceUrl), requestTimeoutSeconds(texts::kTimeoutSeconds) {}

void TranslateFunc::Configure(const AppConfig& config) {
    // If the number of sign texts changes in one place only, the build stops here, so the loop
    // below can index both arrays.
    static_assert(AppConfig::TranslateSignTextCount == std::tuple_size_v<decltype(keys.signTexts)>);
    keys.appId = config.TranslateAppId;
    for (size_t i = 0; i < keys.signTexts.size(); ++i)
        keys.signTexts[i] = config.TranslateSignTexts[i];
    keys.headerValue = config.TranslateHeaderValue;
}

void TranslateFunc::Translate(const std::string& ckey, const std::string& source, const std::string&,
                              const std::string& targetLanguage, TranslateCallback callBack) {
    if (!keys.Complete()) {
        Logger::LogError(texts::kNotConfigured);
        return;
    }
    TrainslateData body;
    body.appId = keys.appId;
    body.timestamp = NowMilliseconds();
    // The service signs the language it reads from the body, so both use the repaired text.
    body.language = Utf8Encoding::Repair(targetLanguage);
    body.content = source;
    // Signs the same language and timestamp that the body carries; the content is not part of the
    // digest.
    std::optional<std::string> sign = TranslateSign(keys, body.language, body.timestamp);
    if (!sign) {
        Logger::LogError(texts::kDigestFailed);
        return;
    }
    body.sign = std::move(*sign);
    // The sign must be in the body before ToJson runs, as the request keeps only the resulting
    // text.
    SendRequest({ckey, body.ToJson(), std::move(callBack)});
}

void TranslateFunc::SendRequest(HttpWebRequestData request) {
    StartRoutine(TranslateRequestRoutine(std::move(request)));
}

// Takes the request by value: the routine goes on after its caller has returned, so a reference
// could dangle across the wait.
engine::Routine TranslateFunc::TranslateRequestRoutine(HttpWebRequestData request) {
    auto http = web::Request::Post(serviceUrl, request.source);
    // A refused header value is logged by the request by its name only.
    if (!http->SetRequestHeader(texts::kHeaderName, keys.headerValue))
        co_return;
    http->SetTimeout(requestTimeoutSeconds);
    http->Send();
    co_await *http;
    // A completed transfer can still carry an error status; a 404, for example, is logged and does
    // not reach the callback.
    if (http->GetResult() != web::Result::Success || http->GetStatusCode() >= 400) {
        Logger::Log(std::string(texts::kFailurePrefix) + http->GetError());
        co_return;
    }
    if (request.callBack) {
        // Moved out and cleared first, so the request no longer holds the callback while it runs.
        TranslateCallback callBack = std::move(request.callBack);
        request.callBack = nullptr;
        callBack(request.ckey, std::string(http->GetText()));
    }
}
