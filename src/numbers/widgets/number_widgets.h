#pragma once

// Makes the numeric-entry widgets creatable from forms: QXExpressionTextField, QXScalePopUpButton
// and its seven category subclasses. Call once on the main thread before forms load.
void registerNumberWidgets();
