#pragma once

namespace lua {
class Environment;
}

// TimeMachineConditional. Needs the scene face first.
void BindTimeMachineConditional(lua::Environment& environment);
