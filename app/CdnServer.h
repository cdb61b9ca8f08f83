#pragma once

#include <filesystem>
#include <memory>
#include <string>

// Serves one folder over HTTP on 127.0.0.1 from inside the process: GET with single ranges, HEAD,
// exact lengths. Stands in for the content delivery network during local runs.
class CdnServer {
public:
    CdnServer();
    ~CdnServer();
    CdnServer(const CdnServer&) = delete;
    CdnServer& operator=(const CdnServer&) = delete;

    // Starts serving `folder` on an ephemeral port; false (with `error` set) when it cannot.
    bool Start(const std::filesystem::path& folder, std::string& error);
    void Stop();
    // http://127.0.0.1:PORT
    std::string BaseUrl() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
