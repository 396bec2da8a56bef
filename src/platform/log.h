#pragma once

#include <QString>

namespace platform {

// Writes one message to the program's log (Qt's warning channel), exactly as given.
void log(const QString& message);

// The one form of a fault in a file the program reads or writes (resources, settings):
// "<file>: <what is wrong>; <what the program does instead>."
void logFileFault(const QString& file, const QString& problem, const QString& consequence);

// Logs one line for a resource file that exists but cannot be read (wholly or in part):
// "Resource file <path>: <problem>."
void logResourceFault(const QString& path, const QString& problem);

}  // namespace platform
