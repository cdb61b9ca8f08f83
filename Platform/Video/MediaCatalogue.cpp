/*
 * Keeps one process-wide map from url to duration, which the video player reads when it finishes
 * preparing.
 */
#include "Platform/Video/MediaCatalogue.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Video/VideoTexts.h"

#include <fmt/format.h>

#include <cmath>

namespace video {

std::unordered_map<std::string, double>& MediaCatalogue::Entries() {
    static std::unordered_map<std::string, double> entries;
    return entries;
}

bool MediaCatalogue::Register(const std::string& url, double durationSeconds) {
    // The negated test also refuses NaN, since every comparison with NaN is false. Infinity passes
    // the first test, so isfinite has to catch it: a player with an infinite length would never
    // reach its end.
    if (!(durationSeconds > 0.0) || !std::isfinite(durationSeconds)) {
        engine::LogSink::Write(engine::LogType::Error, fmt::format(texts::BadDuration, url, durationSeconds));
        return false;
    }
    Entries()[url] = durationSeconds;
    return true;
}

void MediaCatalogue::Unregister(const std::string& url) {
    Entries().erase(url);
}

std::optional<double> MediaCatalogue::FindDuration(const std::string& url) {
    auto found = Entries().find(url);
    if (found == Entries().end()) {
        return std::nullopt;
    }
    return found->second;
}

void MediaCatalogue::Clear() {
    Entries().clear();
}

} // namespace video
