#pragma once

// Gives the render pipeline the renderer that the game's renderer asset describes: the client's
// full-screen blit feature, under the name the post-processing effects look it up by. Cameras
// without a renderer of their own render with it.
void InstallClientRenderer();
