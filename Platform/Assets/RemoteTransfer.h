#pragma once

#include <functional>
#include <string>

namespace assets {

// One HTTP GET of url into the file at path. done(ok, failure) runs on the main thread.
void StartRemoteTransfer(const std::string& url, const std::string& path, long timeoutSeconds,
                         std::function<void(bool ok, const std::string& failure)> done);

} // namespace assets
