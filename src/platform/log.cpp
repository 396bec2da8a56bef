#include "platform/log.h"

#include <QDebug>

namespace platform {

void log(const QString& message)
{
    qWarning().noquote() << message;
}

}  // namespace platform
