#include "app/CdnServer.h"

#include <httplib.h>

#include <thread>

struct CdnServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

CdnServer::CdnServer() : state(std::make_unique<State>()) {}

CdnServer::~CdnServer() {
    Stop();
}

bool CdnServer::Start(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "not a folder: " + folder.string();
        return false;
    }
    // The mount point answers ranges and HEAD itself, and refuses paths that leave the folder.
    if (!state->server.set_mount_point("/", folder.string())) {
        error = "cannot serve folder: " + folder.string();
        return false;
    }
    // One request per connection: an idle keep-alive connection would hold up Stop for its time-out.
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) {
        error = "cannot bind a port on 127.0.0.1";
        return false;
    }
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    return true;
}

void CdnServer::Stop() {
    if (!state->thread.joinable())
        return;
    state->server.stop();
    state->thread.join();
}

std::string CdnServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}
