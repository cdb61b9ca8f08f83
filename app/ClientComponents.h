#pragma once

// Makes the component types that the first scene and the client's templates name known to the engine.
void RegisterClientComponents();
