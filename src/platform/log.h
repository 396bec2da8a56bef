#pragma once

#include <QString>

namespace platform {

// Writes one message to the program's log (Qt's warning channel), exactly as given.
void log(const QString& message);

}  // namespace platform
