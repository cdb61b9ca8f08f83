#pragma once

#include <string>

// A ring of 8 reusable text builders. A builder handed out stays untouched for the next 7
// requests; the 9th hands it out again, cleared. Each thread has its own ring, so worker threads
// never share a builder.
class SharedStringBuilder {
public:
    static constexpr size_t SlotCount = 8;
    static constexpr size_t InitialCapacity = 256;

    static std::string& Instance();
};
