#pragma once

#include <memory>

// Base of the services that are plain objects: the first access constructs the object and
// calls Init. Holders share it, so a released instance keeps working for whoever still has it.
// Main thread only.
template <class T> class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> Instance() {
        if (!instance) {
            instance = std::make_shared<T>();
            instance->Init();
        }
        return instance;
    }

    // Forgets the instance without disposing it.
    static void Release() { instance.reset(); }

    virtual void Init() {}
    virtual void Dispose() {}

private:
    static inline std::shared_ptr<T> instance;
};
