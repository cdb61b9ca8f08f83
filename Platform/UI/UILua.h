#pragma once

namespace lua {
class Environment;
}

namespace ui {

// The scripts' face of the UI toolkit: the objects of the tree (GObject, GComponent, GGraph, GImage,
// GButton, GList, Window and the root), their listeners, controllers and transitions, the stage's
// touch queries and settings, gestures and the scene panel. Scripts hold UI objects as weak handles
// (a UI object is an engine object): their owners keep them (the tree's shared pointers, a gesture's
// host, the root for windows that are not shown), and a handle turns dead once its object is disposed
// or freed. Of the UI objects, scripts make only windows and gestures. Listeners receive an
// EventContext copy. Runs after lua::BindScene (EngineObject and Component are the bases).
void BindUI(lua::Environment& environment);

} // namespace ui
