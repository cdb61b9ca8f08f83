#pragma once

// Declares the test-scene components and their fields for templates.
void RegisterTestComponentTypes();
