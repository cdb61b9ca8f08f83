#pragma once

namespace lua {
class Environment;
}

namespace ui {

// The scripts' face of the UI objects they pass to the client: GObject, GComponent, GGraph and the
// root that leads to them. Scripts hold UI objects as weak handles (a UI object is an engine
// object): the tree's shared pointers own them, and a handle turns dead once its object is disposed
// or freed. Scripts make no UI objects themselves. Runs after lua::BindScene (EngineObject is the base).
void BindUI(lua::Environment& environment);

} // namespace ui
