#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The body of one translation request.
struct TrainslateData {
    int32_t appId = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    int64_t timestamp = 0;
    std::string language;
    std::string content;
    // 32 lower-case hexadecimal digits.
    std::string sign;

    // One object with the five members in this order, no white space between tokens; invalid
    // UTF-8 in the texts is replaced.
    std::string ToJson() const;
};

using TranslateCallback = std::function<void(const std::string& ckey, const std::string& answer)>;

// One pending request.
struct HttpWebRequestData {
    std::string ckey;
    // The JSON form of the body.
    std::string source;
    TranslateCallback callBack;
};
