#include "tools/calculation.h"

#include "numbers/calculator.h"
#include "numbers/qx_exception.h"
#include "platform/log.h"
#include "platform/widgets/alert.h"

#include <cmath>
#include <limits>

void performCalculation(std::initializer_list<const QObject*> outlets,
                        const std::function<void()>& steps)
{
    for (const QObject* outlet : outlets) {
        if (!outlet) {
            platform::beep();
            return;
        }
    }
    try {
        steps();
    } catch (const QXException& failure) {
        platform::log(failure.name() + QStringLiteral(": ") + failure.reason());
        platform::beep();
    }
}

double convertResultToScaleMenu(double baseValue, const QXScaleSource& menu)
{
    if (std::isfinite(baseValue))
        return QXCalculator::convertToScaleMenu(baseValue, menu);

    const double slope = QXCalculator::convertToScaleMenu(1.0, menu) - QXCalculator::convertToScaleMenu(0.0, menu);
    if (std::isnan(baseValue) || slope == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    const bool positive = (baseValue > 0) == (slope > 0);
    return positive ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
}
