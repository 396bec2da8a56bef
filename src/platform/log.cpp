#include "platform/log.h"

#include <QDebug>

namespace platform {

void log(const QString& message)
{
    qWarning().noquote() << message;
}

void logFileFault(const QString& file, const QString& problem, const QString& consequence)
{
    log(QStringLiteral("%1: %2; %3.").arg(file, problem, consequence));
}

void logResourceFault(const QString& path, const QString& problem)
{
    log(QStringLiteral("Resource file %1: %2.").arg(path, problem));
}

}  // namespace platform
