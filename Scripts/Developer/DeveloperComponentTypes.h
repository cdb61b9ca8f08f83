#pragma once

// Declares the developer camera panel for templates.
void RegisterDeveloperComponentTypes();
