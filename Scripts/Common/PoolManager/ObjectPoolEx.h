#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace pools {

// A first-in, first-out pool of plain objects made by a generator. It keeps no record of what
// it handed out: putting one object back twice hands it out twice.
template <class T> class ObjectPoolEx {
public:
    using Generator = std::function<T()>;

    explicit ObjectPoolEx(Generator objectGenerator, int preCreate = 0)
        : generator(std::move(objectGenerator)) {
        for (int i = 0; i < preCreate; ++i)
            objects.push_back(generator());
    }

    // The oldest queued object, or a new one when the queue is empty.
    T GetObject() {
        if (objects.empty())
            return generator();
        T item = std::move(objects.front());
        objects.pop_front();
        return item;
    }

    void PutObject(T item) { objects.push_back(std::move(item)); }

    int Count() const { return static_cast<int>(objects.size()); }
    std::deque<T>& Objects() { return objects; }

    // Disposes every queued object that can be disposed, in queue order, then empties the
    // queue; the pool stays usable afterwards.
    void Dispose() {
        if constexpr (requires(T & item) { DisposeOf(item); }) {
            for (T& item : objects)
                DisposeOf(item);
        }
        objects.clear();
    }

private:
    template <class U> static void DisposeOf(U& item) requires requires { item.Dispose(); }
    { item.Dispose(); }
    template <class U> static void DisposeOf(U& item) requires requires { item->Dispose(); }
    { item->Dispose(); }

    Generator generator;
    std::deque<T> objects;
};

} // namespace pools
