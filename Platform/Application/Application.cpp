/*
 * Holds process-wide app facts in file-level variables: the reachability in an atomic, the build
 * text behind a mutex because a string cannot be read while it is being written.
 */
#include "Platform/Application/Application.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kDefaultBuildGUID = "headless-build";

std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
std::mutex guidLock;
std::string buildGUID = kDefaultBuildGUID;

} // namespace

NetworkReachability Application::GetInternetReachability() {
    return reachability.load();
}

void Application::SetInternetReachability(NetworkReachability value) {
    reachability.store(value);
}

std::string Application::GetBuildGUID() {
    std::lock_guard guard(guidLock);
    // The copy is made while the guard is held, so a later SetBuildGUID cannot change the caller's
    // text.
    return buildGUID;
}

void Application::SetBuildGUID(std::string guid) {
    std::lock_guard guard(guidLock);
    buildGUID = std::move(guid);
}

void Application::Reset() {
    SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    SetBuildGUID(kDefaultBuildGUID);
}

} // namespace engine
