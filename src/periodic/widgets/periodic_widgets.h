#pragma once

// Makes the periodic table's widgets creatable from forms (QXPeriodicTableMatrix) and its
// grid visible to assistive technology. Call once on the main thread before forms load.
void registerPeriodicWidgets();
