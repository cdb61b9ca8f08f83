#pragma once

// Adds the Lua registrations of every client module to the Lua host's binders, once; every
// environment the host creates afterwards carries them.
void RegisterClientBindings();
