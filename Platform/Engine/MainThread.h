#pragma once

#include <cassert>

namespace engine {

// The thread that runs the frame. It is the thread that started the process unless Bind moves it.
class MainThread {
public:
    static bool IsCurrent();
    static void Bind();
};

#define ENGINE_ASSERT_MAIN_THREAD() assert(::engine::MainThread::IsCurrent())

} // namespace engine
