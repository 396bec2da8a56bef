/*
 * Checks an action's outlets before any step runs, then turns a QXException from the steps into a
 * log line and a beep.
 */
#include "tools/calculation.h"

#include "numbers/qx_exception.h"
#include "platform/log.h"
#include "platform/widgets/alert.h"

void performCalculation(std::initializer_list<const QObject*> outlets,
                        const std::function<void()>& steps)
{
    for (const QObject* outlet : outlets) {
        if (!outlet) {
            platform::beep();
            return;
        }
    }
    // Other exception types reach the caller, and writes made before a throw are not undone.
    try {
        steps();
    } catch (const QXException& failure) {
        platform::log(failure.name() + QStringLiteral(": ") + failure.reason());
        platform::beep();
    }
}
