/*
 * Drives all transfers from a single worker thread. Other threads only queue commands under the
 * lock and wake the worker; it applies them, lets curl move data, flushes partial chunks, reports
 * finished transfers and sleeps until there is activity. The multi handle's transfers and the
 * active map are touched by the worker alone and so need no lock.
 */
#include "Platform/Web/Transport.h"

#include "Platform/Web/Transfer.h"
#include "Platform/Web/WebTexts.h"

namespace web {

Transport& Transport::Instance() {
    static Transport transport;
    return transport;
}

Transport::Transport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, since the thread uses the multi handle immediately.
    worker = std::thread([this] { Run(); });
}

Transport::~Transport() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    // Ends the worker's poll early. The join must come before the cleanup, because the worker
    // still uses the handle.
    curl_multi_wakeup(multi);
    worker.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void Transport::Start(std::shared_ptr<Transfer> transfer) {
    Enqueue(Command::Start, std::move(transfer));
}

void Transport::Cancel(std::shared_ptr<Transfer> transfer) {
    Enqueue(Command::Cancel, std::move(transfer));
}

void Transport::Resume(std::shared_ptr<Transfer> transfer) {
    Enqueue(Command::Resume, std::move(transfer));
}

void Transport::Enqueue(Command command, std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard guard(lock);
        commands.emplace_back(command, std::move(transfer));
    }
    // Without the wakeup a command could wait out the poll, up to 1000 ms.
    curl_multi_wakeup(multi);
}

void Transport::Run() {
    for (;;) {
        std::vector<std::pair<Command, std::shared_ptr<Transfer>>> batch;
        {
            std::lock_guard guard(lock);
            if (stopping) {
                break;
            }
            // Swapping empties the queue in one step, so other threads can queue commands while
            // this batch and curl run.
            batch.swap(commands);
        }
        for (const auto& [command, transfer] : batch) {
            Apply(command, transfer);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        for (const auto& entry : active) {
            // Hands over chunks under 1 MiB as well. Bytes left pending could never be
            // acknowledged, and a paused transfer might not resume.
            entry.second->Flush();
        }
        Collect();
        curl_multi_poll(multi, nullptr, 0, limits::kWorkerPollMilliseconds, nullptr);
    }
    {
        std::lock_guard guard(lock);
        for (auto& [command, transfer] : commands) {
            // These starts never reached the active map, so the loop below would miss them.
            if (command == Command::Start) {
                transfer->Fail(texts::kShutDown);
            }
        }
        commands.clear();
    }
    while (!active.empty()) {
        // The copy keeps the transfer alive after Remove erases its entry.
        auto transfer = active.begin()->second;
        Remove(active.begin()->first);
        transfer->Fail(texts::kShutDown);
    }
}

void Transport::Apply(Command command, const std::shared_ptr<Transfer>& transfer) {
    if (command == Command::Start) {
        // Cancelled before it started; its own Cancel command then finds no entry and does
        // nothing.
        if (transfer->IsCancelled()) {
            return;
        }
        std::string error;
        CURL* easy = transfer->Setup(error);
        if (!easy || curl_multi_add_handle(multi, easy) != CURLM_OK) {
            transfer->Release();
            transfer->Fail(error.empty() ? texts::kSetupFailed : error);
            return;
        }
        active.emplace(easy, transfer);
        return;
    }
    // A transfer that has already finished is not found, so a late Cancel or Resume has no effect.
    for (const auto& [easy, known] : active) {
        if (known == transfer) {
            if (command == Command::Cancel) {
                // Erases the entry being visited, so the loop must not continue after it.
                Remove(easy);
            } else {
                // curl may deliver the held-back data from within this call.
                curl_easy_pause(easy, CURLPAUSE_CONT);
            }
            return;
        }
    }
}

void Transport::Remove(CURL* easy) {
    auto found = active.find(easy);
    if (found == active.end()) {
        return;
    }
    auto transfer = found->second;
    active.erase(found);
    // The handle has to leave the multi handle before Release cleans it up.
    curl_multi_remove_handle(multi, easy);
    transfer->Release();
}

void Transport::Collect() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        auto found = active.find(message->easy_handle);
        if (found == active.end()) {
            continue;
        }
        auto transfer = found->second;
        // Read before Remove, which invalidates the message. Finish also comes first, as it still
        // queries the handle.
        const CURLcode code = message->data.result;
        transfer->Finish(code);
        Remove(message->easy_handle);
    }
}

} // namespace web
