#pragma once

// Registers the scene camera and the selectors beside it for object templates.
void RegisterCameraComponentTypes();
