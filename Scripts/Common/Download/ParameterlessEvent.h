#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event without arguments. Add and Remove may run on any thread: they swap in a new
// listener list by compare-and-swap; Raise calls the list it saw when it started.
class ParameterlessEvent {
public:
    using Listener = std::function<void()>;

    ParameterlessEvent();

    // Returns the id that removes the listener again.
    int Add(Listener listener);
    void Remove(int id);
    bool HasListeners() const;
    void Raise() const;

private:
    using List = std::vector<std::pair<int, Listener>>;

    std::atomic<std::shared_ptr<const List>> listeners;
    std::atomic<int> nextId{1};
};
