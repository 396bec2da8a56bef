#include "periodic/element_information.h"

QString elementAccessibleName(const QVariantMap& record)
{
    return QStringLiteral("%1, %2, %3")
        .arg(record.value(QStringLiteral("elementName")).toString(),
             record.value(QStringLiteral("elementNumber")).toString(),
             record.value(QStringLiteral("elementSymbol")).toString());
}
