/*
 * Keeps its items in the first size slots of an owned array of length slots; Add copies them into
 * a longer array when it is full. Pointers from Buffer and references from indexing go stale when
 * Add grows the list or Release frees it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

// A list over one buffer that grows in fixed steps, so its buffer can be handed out and stays put
// until the list grows.
template <class T> class GPUSkinningBetterList {
public:
    // An increment below 1 is raised to 1, as growth by 0 would leave no room for the new item.
    explicit GPUSkinningBetterList(std::int32_t bufferIncrement)
        : bufferIncrement(std::max(bufferIncrement, 1)) {}

    void Add(const T& item) {
        if (!buffer || size == length) {
            // With an increment of 4 the capacity runs 4, 8, 12.
            const std::int32_t grown = buffer ? length + bufferIncrement : bufferIncrement;
            auto next = std::make_unique<T[]>(static_cast<size_t>(grown));
            std::copy(buffer.get(), buffer.get() + size, next.get());
            buffer = std::move(next);
            length = grown;
        }
        buffer[static_cast<size_t>(size++)] = item;
    }

    void RemoveAt(std::int32_t index) {
        if (!buffer || index < 0 || index >= size)
            return;
        // Order is kept: removing index 1 from a, b, c shifts c down and resets the last slot.
        // With size already lowered, size + 1 below is the old end.
        --size;
        buffer[static_cast<size_t>(index)] = T{};
        std::copy(buffer.get() + index + 1, buffer.get() + size + 1, buffer.get() + index);
        buffer[static_cast<size_t>(size)] = T{};
    }

    void Release() {
        buffer.reset();
        length = 0;
        size = 0;
    }

    // The caller keeps index from 0 to below Capacity; there is no check here.
    T& operator[](std::int32_t index) { return buffer[static_cast<size_t>(index)]; }
    const T& operator[](std::int32_t index) const { return buffer[static_cast<size_t>(index)]; }

    T* Buffer() const { return buffer.get(); }
    std::int32_t Size() const { return size; }
    std::int32_t Capacity() const { return length; }

private:
    std::unique_ptr<T[]> buffer;
    std::int32_t length = 0;
    std::int32_t size = 0;
    std::int32_t bufferIncrement;
};
