#pragma once

namespace lua {
class Environment;
}

// AnimEventListener. Needs the scene face first.
void BindAnimEventListener(lua::Environment& environment);
