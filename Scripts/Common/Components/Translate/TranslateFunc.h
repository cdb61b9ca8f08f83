#pragma once

#include "Platform/Engine/Routine.h"
#include "Scripts/Common/Components/Translate/TrainslateData.h"
#include "Scripts/Common/Components/Translate/TranslateSign.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <string>

class AppConfig;

// Sends texts to the machine-translation service and hands its answer, unparsed, to the
// caller's callback with the caller's key. The keys, the signature input, the header and the
// body are never logged. Main thread only.
class TranslateFunc : public ComponentSingleton<TranslateFunc> {
public:
    std::string serviceUrl;
    // Whole-request limit: a request without an answer this long ends as a transport failure.
    int requestTimeoutSeconds;

    TranslateFunc();

    // Takes the service's keys from the app configuration.
    void Configure(const AppConfig& config);

    // sourceLanguage takes no part in the request. callBack(ckey, answer) runs at most once, only
    // for an answer with a success status; failures are logged and dropped.
    void Translate(const std::string& ckey, const std::string& source, const std::string& sourceLanguage,
                   const std::string& targetLanguage, TranslateCallback callBack);

private:
    void SendRequest(HttpWebRequestData request);
    engine::Routine TranslateRequestRoutine(HttpWebRequestData request);

    TranslateKeys keys;
};
