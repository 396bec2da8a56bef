#include "app/composition.h"

#include "numbers/widgets/number_widgets.h"
#include "periodic/widgets/periodic_widgets.h"
#include "tools/widgets/tool_classes.h"

#include <mutex>

void QuellivarComposition::registerClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerNumberWidgets();
        registerQuellivarTools();
        registerPeriodicWidgets();
    });
}

QuellivarComposition::QuellivarComposition(const platform::Bundle& bundle, platform::UserDefaults& defaults)
    : preferences(defaults, bundle),
      molarMass(defaults, bundle),
      periodicTable(bundle),
      delegate(bundle)
{
    delegate.addWindowController(QStringLiteral("showPreferencesWindow:"), preferences);
    delegate.addWindowController(QStringLiteral("showMolarMassCalculator:"), molarMass);
    delegate.addWindowController(QStringLiteral("showPeriodicTable:"), periodicTable);
}
