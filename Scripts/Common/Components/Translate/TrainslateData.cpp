/*
 * Builds the JSON body of a translation request, using ordered_json because it keeps members in
 * the order they are inserted.
 */
#include "Scripts/Common/Components/Translate/TrainslateData.h"

#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Config/Utf8Encoding.h"

#include <nlohmann/json.hpp>

std::string TrainslateData::ToJson() const {
    namespace texts = native_texts::translate;
    nlohmann::ordered_json body;
    body[texts::kAppId] = appId;
    body[texts::kTimestamp] = timestamp;
    body[texts::kLanguage] = Utf8Encoding::Repair(language);
    body[texts::kContent] = Utf8Encoding::Repair(content);
    body[texts::kSign] = Utf8Encoding::Repair(sign);
    // An indent of -1 gives the compact form, and the replace handler keeps dump from throwing on
    // invalid UTF-8.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
