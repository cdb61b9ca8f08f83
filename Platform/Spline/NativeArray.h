#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

namespace spline {

// Who frees baked memory: Temp for a caller's scratch work, Persistent for data that lives
// until its holder disposes it. Here both come from the heap and are freed by their holder.
enum class Allocator { Temp, Persistent };

// A fixed-size block of baked data, owned by its holder and freed by Dispose (or on
// destruction). Moves, never copies.
template <class T> class NativeArray {
public:
    NativeArray() = default;
    NativeArray(std::size_t size, Allocator)
        : items(size ? std::make_unique<T[]>(size) : nullptr), size(size) {}
    NativeArray(NativeArray&& other) noexcept { *this = std::move(other); }
    NativeArray& operator=(NativeArray&& other) noexcept {
        items = std::move(other.items);
        size = std::exchange(other.size, 0);
        return *this;
    }

    std::size_t Length() const { return size; }
    bool IsCreated() const { return items != nullptr; }
    T& operator[](std::size_t index) { return items[index]; }
    const T& operator[](std::size_t index) const { return items[index]; }
    std::span<T> AsSpan() { return {items.get(), size}; }
    std::span<const T> AsSpan() const { return {items.get(), size}; }
    const T* begin() const { return items.get(); }
    const T* end() const { return items.get() + size; }

    void Dispose() {
        items.reset();
        size = 0;
    }

private:
    std::unique_ptr<T[]> items;
    std::size_t size = 0;
};

} // namespace spline
