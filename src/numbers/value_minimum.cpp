#include "numbers/value_minimum.h"

#include "numbers/calculator.h"
#include "numbers/plain_numeral.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_menus.h"

#include <cmath>

namespace {

// The symbol in the last parentheses of a scale's title: "degrees Celsius (°C)" gives "°C";
// a title without one stands for itself.
QString symbolOfTitle(const QString& title)
{
    const qsizetype open = title.lastIndexOf(u'(');
    if (!title.endsWith(u')') || open < 0)
        return title;
    return title.mid(open + 1, title.size() - open - 2);
}

QString titleOfScale(const QString& category, const QString& scale)
{
    for (const QXScaleMenuItem& item : menus().value(category)) {
        if (item.representedObject == scale)
            return item.title;
    }
    return scale;
}

}  // namespace

QXValueMinimum QXValueMinimum::absoluteZero(double value, const QString& symbol)
{
    // Written with the typographic minus sign, which reads back as "-".
    QString shown = QString::fromStdString(shortestPlainNumeral(std::fabs(value)));
    if (value < 0)
        shown.prepend(QChar(0x2212));
    return {value, QStringLiteral("absolute zero, %1 %2").arg(shown, symbol).trimmed()};
}

QXValueMinimum QXValueMinimum::ofQuantity(const QString& category, const QString& scale)
{
    if (category == u"Heat" || category == u"Temperature Change")
        return none();
    if (category != u"Temperature")
        return zero();
    try {
        // Temperatures convert through kelvin, whose 0 is absolute zero.
        const double lowest = QXCalculator::convertToScaleCategory(0.0, scale, category);
        return absoluteZero(lowest, symbolOfTitle(titleOfScale(category, scale)));
    } catch (const QXException&) {
        // A scale the tables cannot convert to fails the calculation itself, with its message.
        return none();
    }
}
