#include "platform/log.h"

#include <QDebug>

namespace platform {

void log(const QString& message)
{
    qWarning().noquote() << message;
}

void logResourceFault(const QString& path, const QString& problem)
{
    log(QStringLiteral("Resource file %1: %2.").arg(path, problem));
}

}  // namespace platform
