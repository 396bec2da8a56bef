// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_widgets.h"

#include "periodic/widgets/decimal_spin_box.h"
#include "periodic/widgets/gradient_legend.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic/widgets/periodic_table_matrix_accessibility.h"
#include "platform/widgets/form_loader.h"

// Registers three widget classes with the form registry, then installs the table's accessibility
// support. The registered name is a string separate from the template argument, so renaming a
// class leaves the old name registered until its literal changes too.
void registerPeriodicWidgets()
{
    platform::WidgetRegistry::registerClass<QXPeriodicTableMatrix>(QStringLiteral("QXPeriodicTableMatrix"));
    platform::WidgetRegistry::registerClass<QXDecimalSpinBox>(QStringLiteral("QXDecimalSpinBox"));
    platform::WidgetRegistry::registerClass<QXGradientLegend>(QStringLiteral("QXGradientLegend"));
    installPeriodicTableAccessibility();
}
