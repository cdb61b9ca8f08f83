#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

// Idle records for reuse: new ones are default-constructed, at most MaxIdle are kept. Records
// are not cleared on release; the next user overwrites every field.
template <class T> class RecordPool {
public:
    static constexpr size_t InitialCapacity = 10;
    static constexpr size_t MaxIdle = 10000;

    RecordPool() { idle.reserve(InitialCapacity); }

    std::unique_ptr<T> Get() {
        if (idle.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> record = std::move(idle.back());
        idle.pop_back();
        return record;
    }

    void Release(std::unique_ptr<T> record) {
        if (!record)
            throw std::invalid_argument("released no record");
        if (idle.size() < MaxIdle)
            idle.push_back(std::move(record));
    }

    size_t IdleCount() const { return idle.size(); }

private:
    std::vector<std::unique_ptr<T>> idle;
};
