#include "tools/positive_value.h"

#include "numbers/qx_exception.h"

#include <cmath>

double requirePositive(double typed, const QString& subject)
{
    if (typed > 0 && std::isfinite(typed))
        return typed;
    QString what;
    if (typed == 0)
        what = QStringLiteral("empty or 0");
    else if (std::isnan(typed))
        what = QStringLiteral("not a number");
    else
        what = QString::number(typed, 'g', 15);
    throw QXException(QString::fromLatin1(QXInvalidArgumentException),
                      QStringLiteral("%1 is %2: it must be a positive number.").arg(subject, what));
}
