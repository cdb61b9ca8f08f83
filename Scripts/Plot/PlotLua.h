#pragma once

namespace lua {
class Environment;
}

// Plot and UIPlot. Needs the scene and UI faces first.
void BindPlot(lua::Environment& environment);
