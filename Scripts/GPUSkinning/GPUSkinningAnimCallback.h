#pragma once

#include <functional>
#include <string>
#include <vector>

// A clip callback that holds several listeners. Native code adds listeners; a script sets its one
// listener, which runs after them. A call runs on the listeners as they were when it started.
class GPUSkinningAnimCallback {
public:
    using Listener = std::function<void(const std::string& clipName)>;

    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    const Listener& GetScriptListener() const { return script; }
    void SetScriptListener(Listener listener) { script = std::move(listener); }

    bool Empty() const { return listeners.empty() && !script; }
    void operator()(const std::string& clipName) const {
        if (Empty())
            return;
        const std::vector<Listener> snapshot = listeners;
        const Listener scriptSnapshot = script;
        for (const Listener& listener : snapshot)
            listener(clipName);
        if (scriptSnapshot)
            scriptSnapshot(clipName);
    }

private:
    std::vector<Listener> listeners;
    Listener script;
};
