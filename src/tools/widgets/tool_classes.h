#pragma once

// Registers every calculator tool class with the tool registry under its class name, so the
// catalogue can create it. Call once at start-up, after registerNumberWidgets().
void registerQuellivarTools();
