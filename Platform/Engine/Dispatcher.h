#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread: any thread posts, the frame drains in post order.
class Dispatcher {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far (work posted while draining waits for the next drain).
    // Returns the number of items run. An exception from an item is logged and draining goes on.
    static size_t Drain();
    static size_t Pending();
};

} // namespace engine
