#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace web {

class Transfer;

// The one worker thread that drives every transfer on one curl multi handle. Started on first
// use; stopped and joined at exit, when unfinished transfers end as connection errors.
class Transport {
public:
    static Transport& Instance();
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    void Start(std::shared_ptr<Transfer> transfer);
    void Cancel(std::shared_ptr<Transfer> transfer);
    void Resume(std::shared_ptr<Transfer> transfer);

private:
    enum class Command { Start, Cancel, Resume };

    Transport();
    void Enqueue(Command command, std::shared_ptr<Transfer> transfer);
    void Run();
    void Apply(Command command, const std::shared_ptr<Transfer>& transfer);
    void Remove(CURL* easy);
    void Collect();

    CURLM* multi = nullptr;
    std::mutex lock;
    std::vector<std::pair<Command, std::shared_ptr<Transfer>>> commands;
    bool stopping = false;
    // Worker thread only.
    std::unordered_map<CURL*, std::shared_ptr<Transfer>> active;
    std::thread worker;
};

} // namespace web
