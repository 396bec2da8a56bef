#include "shell/preferences.h"

QVariantMap QXPreferenceDefaults()
{
    return {
        {QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey), 8},
        {QString::fromLatin1(QXPreferencesDecimalPrecisionKey), 4},
        {QString::fromLatin1(QXPreferencesCheckForUpdatesAtStartupKey), true},
    };
}

void QXRegisterPreferenceDefaults(platform::UserDefaults& defaults)
{
    defaults.setInitialValues(QXPreferenceDefaults());
}
