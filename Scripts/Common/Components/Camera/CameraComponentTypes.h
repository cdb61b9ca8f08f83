#pragma once

// Registers the scene camera for object templates.
void RegisterCameraComponentTypes();
