// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/preferences_window_controller.h"

#include "numbers/expression_formatter.h"
#include "platform/main_thread.h"
#include "platform/maximum_recent_items_controller.h"
#include "platform/notification_center.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/window_presentation.h"
#include "shell/preferences.h"

#include <QKeySequence>

#include <cstdint>

namespace {

// Reads the value as a property, so the handlers can take any QObject as sender. Null, or an
// object without a "value" property, counts as 0.
qint64 integerValue(const QObject* control)
{
    return control ? control->property("value").toLongLong() : 0;
}

// Shows a stored value in its slider without sending the slider's action.
void showInControl(QSlider* control, qint64 value)
{
    if (!control)
        return;
    const QSignalBlocker blocker(control);
    // Clamped while still 64 bits wide, so a huge stored number can't wrap in the cast to int. On
    // a slider from 0 to 10, a stored 25 shows as 10; the stored preference itself isn't changed.
    control->setValue(static_cast<int>(std::clamp<qint64>(value, control->minimum(), control->maximum())));
}

}  // namespace

QXPreferencesWindowController::QXPreferencesWindowController(platform::UserDefaults& defaults,
                                                             const platform::Bundle& bundle)
    : m_defaults(defaults),
      m_bundle(bundle)
{
    // The defaults are in place before anything reads a preference.
    QXRegisterPreferenceDefaults(m_defaults);
    // There is no window yet, so this only passes the stored precision to the shared formatter.
    // Results are then formatted to the user's choice even if this window is never opened.
    awakeFromNib();
}

QXPreferencesWindowController::~QXPreferencesWindowController() = default;

void QXPreferencesWindowController::showWindow(QObject*)
{
    // The form's own awakeFromNib call comes while it loads, before the window is whole.
    m_loading = !m_window;
    // The order matters: m_loading is cleared so that awakeFromNib() does its work, and the
    // sliders are connected only after they show the stored values, so filling them in doesn't
    // count as a change by the user.
    const auto didLoad = [this](QWidget&) {
        m_loading = false;
        awakeFromNib();
        // Each slider reports its integer value as it moves.
        if (precisionControl)
            connect(precisionControl, &QSlider::valueChanged, this, [this] { modifyDecimalPrecision(precisionControl); });
        if (recentsControl)
            connect(recentsControl, &QSlider::valueChanged, this, [this] { modifyNumberOfRecentItems(recentsControl); });
    };
    QWidget* shown = platform::loadWindowOnce(m_window, m_bundle, *this,
                                              {QStringLiteral("Preferences"), QStringLiteral("QXPreferencesWindowController"),
                                               tr("Preferences")},
                                              didLoad);
    // Also covers a form that failed to load, where the callback may not have cleared the flag;
    // left set, it would make later awakeFromNib() calls return early.
    m_loading = false;
    if (shown)
        platform::presentWindow(*shown);
}

void QXPreferencesWindowController::declareBindings(platform::FormBindings& bindings)
{
    bindings.outlet(QStringLiteral("precisionTextField"), precisionTextField);
    bindings.outlet(QStringLiteral("recentsTextField"), recentsTextField);
    bindings.outlet(QStringLiteral("precisionControl"), precisionControl);
    bindings.outlet(QStringLiteral("recentsControl"), recentsControl);
    bindings.outlet(QStringLiteral("precisionExampleField"), precisionExampleField);
}

void QXPreferencesWindowController::awakeFromNib()
{
    if (m_loading)
        return;  // called again once the window is in place
    const qint64 precision = m_defaults.valueForKey(QString::fromLatin1(QXPreferencesDecimalPrecisionKey)).toLongLong();
    QXExpressionFormatter::sharedInstance().updateFormat(precision);
    // Without a window there are no controls to fill; the formatter above is all that needed
    // updating.
    if (!m_window)
        return;

    const qint64 recents = m_defaults.valueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey)).toLongLong();
    showInControl(precisionControl, precision);
    showInControl(recentsControl, recents);
    // The labels read the sliders back instead of using the stored numbers, so the two agree even
    // when a value was clamped. Without its slider a label shows 0.
    if (precisionTextField)
        precisionTextField->setNum(static_cast<int>(integerValue(precisionControl)));
    if (recentsTextField)
        recentsTextField->setNum(static_cast<int>(integerValue(recentsControl)));
    showPrecisionExample();
}

void QXPreferencesWindowController::modifyDecimalPrecision(QObject* sender)
{
    const qint64 value = integerValue(sender);
    if (precisionTextField)
        precisionTextField->setText(QString::number(value));
    m_defaults.setValueForKey(QString::fromLatin1(QXPreferencesDecimalPrecisionKey), value);
    QXExpressionFormatter::sharedInstance().updateFormat(value);
    // Comes after updateFormat(), since the example is made with the shared formatter and would
    // otherwise show the previous precision.
    showPrecisionExample();
}

void QXPreferencesWindowController::modifyNumberOfRecentItems(QObject* sender)
{
    const qint64 value = integerValue(sender);
    if (recentsTextField)
        recentsTextField->setText(QString::number(value));
    m_defaults.setValueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey), value);
    // Taken as unsigned: a negative value becomes a huge count, which the holder clamps to 12.
    QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(static_cast<std::uint64_t>(value));
    // Posted after the preference and the shared limit are set, so observers that read either get
    // the new number. The object passed is the address of a local variable: observers must not
    // keep it beyond this call.
    platform::NotificationCenter::defaultCenter().postNotificationNameObject(
        QString::fromLatin1(QXPrefsRecentsUpdatedNotificationName), &value);
}

void QXPreferencesWindowController::showPrecisionExample()
{
    // The example line is optional; a form without that field still works.
    if (!precisionExampleField)
        return;
    const QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    // One third has endless decimals, so a change of precision can show in it. Passing both
    // strings to a single arg() call fills the two places in one pass, so a percent sign in the
    // first result can't be taken for a place marker.
    precisionExampleField->setText(tr("Results look like %1 and %2.")
                                       .arg(formatter.stringForObjectValue(22.98976928),
                                            formatter.stringForObjectValue(1.0 / 3.0)));
}
