#include "Platform/Assets/RemoteTransfer.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Web/DownloadHandlerFile.h"
#include "Platform/Web/Request.h"

#include <algorithm>
#include <list>
#include <memory>

namespace assets {
namespace {

// Requests in flight; each is dropped after its completion has run, outside its own call.
std::list<std::unique_ptr<web::Request>>& Active() {
    static std::list<std::unique_ptr<web::Request>> requests;
    return requests;
}

void Forget(const web::Request* request) {
    Active().remove_if(
        [request](const std::unique_ptr<web::Request>& item) { return item.get() == request; });
}

} // namespace

void StartRemoteTransfer(const std::string& url, const std::string& path, long timeoutSeconds,
                         std::function<void(bool ok, const std::string& failure)> done) {
    auto request = web::Request::Get(url);
    request->SetTimeout(static_cast<int>(timeoutSeconds));
    request->SetDownloadHandler(std::make_unique<web::DownloadHandlerFile>(path));
    request->SetCompletion([done = std::move(done)](web::Request& finished) {
        const bool ok = finished.GetResult() == web::Result::Success;
        std::string failure = finished.GetError();
        if (!ok && failure.empty()) {
            failure = finished.GetResponse().statusLine;
        }
        done(ok, failure);
        const web::Request* self = &finished;
        engine::Dispatcher::Post([self] { Forget(self); });
    });
    web::Request* started = request.get();
    Active().push_back(std::move(request));
    started->Send();
}

} // namespace assets
