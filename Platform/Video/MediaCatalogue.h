#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace video {

// The media the headless video player knows: url -> duration in seconds. A url that is not
// registered cannot be prepared.
class MediaCatalogue {
public:
    // False (and an error logged) for a duration that is not above 0. A second registration replaces
    // the first.
    static bool Register(const std::string& url, double durationSeconds);
    static void Unregister(const std::string& url);
    static std::optional<double> FindDuration(const std::string& url);
    static void Clear();

private:
    static std::unordered_map<std::string, double>& Entries();
};

} // namespace video
