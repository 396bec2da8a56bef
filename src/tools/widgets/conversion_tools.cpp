// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/conversion_tools.h"

#include "tools/conversion_formulas.h"

#include "form_blocks/scale_pop_up_button.h"

namespace {

// The single panel that the five single-scale tools share. One quantity is read from fromField in
// fromMenu's scale and one is shown in toField in toMenu's scale; sameQuantity links them, so the
// two menus alone make the numbers differ. The closing pair fills scaleField with the title of the
// first result's scale.
std::vector<QXPanel> singleScalePanels(const QString& initialFromScale, const QString& initialToScale)
{
    return {{QStringLiteral("calculate:"),
             {QXQuantity::named(QStringLiteral("fromField"), QStringLiteral("fromMenu"), initialFromScale)},
             {QXQuantity::named(QStringLiteral("toField"), QStringLiteral("toMenu"), initialToScale)},
             QXPanel::single(&conversion_formulas::sameQuantity),
             {{QStringLiteral("scaleField"), [](const QXPanelValues& values) { return values.resultScaleTitles.value(0); }}}}};
}

// Two panels with fields of their own, so each can be worked out without touching the other: 36 g
// at 18 g/mol gives 2 mol, and 2 mol gives 36 g back. The inputs stand in a different order in
// each, sample before molar mass and molar mass before amount, so check the formula beside them
// before reordering.
std::vector<QXPanel> molesPanels()
{
    const QString grams = QStringLiteral("grams");
    const QString moles = QStringLiteral("moles");
    return {{QStringLiteral("calculateMoles:"),
             {QXQuantity::scaled(QStringLiteral("molesSample"), grams), QXQuantity::molarMass(QStringLiteral("molesMolarField"))},
             {QXQuantity::scaled(QStringLiteral("molesQuantity"), moles)},
             QXPanel::single(&conversion_formulas::amountFromMass),
             {}},
            {QStringLiteral("calculateMass:"),
             {QXQuantity::molarMass(QStringLiteral("massMolarField")), QXQuantity::scaled(QStringLiteral("massQuantity"), moles)},
             {QXQuantity::scaled(QStringLiteral("massSample"), grams)},
             QXPanel::single(&conversion_formulas::massFromAmount),
             {}}};
}

}  // namespace

QXSingleScaleTool::QXSingleScaleTool(const QString& initialFromScale, const QString& initialToScale)
    : QXPanelTool(singleScalePanels(initialFromScale, initialToScale))
{
    setFollowsTyping(true);
}

void QXSingleScaleTool::declareBindings(platform::FormBindings& bindings)
{
    // The panel's own bindings come from the base class; swapUnits: is added to them.
    QXPanelTool::declareBindings(bindings);
    bindings.action(QStringLiteral("swapUnits:"), this, &QXSingleScaleTool::swapUnits);
}

void QXSingleScaleTool::swapUnits(QObject*)
{
    QXScalePopUpButton* from = menu(QStringLiteral("fromMenu"));
    QXScalePopUpButton* to = menu(QStringLiteral("toMenu"));
    if (!from || !to)
        return;
    // Kept before the first menu is overwritten; otherwise both would end on the same unit. Only
    // the indexes change places (2 and 5 become 5 and 2), which relies on both menus listing the
    // same units in the same order.
    const int fromIndex = from->currentIndex();
    from->setCurrentIndex(to->currentIndex());
    to->setCurrentIndex(fromIndex);
}

QXHeatTool::QXHeatTool() : QXSingleScaleTool(QStringLiteral("calories"), QStringLiteral("joules")) {}
QXMassTool::QXMassTool() : QXSingleScaleTool(QStringLiteral("pounds"), QStringLiteral("kilograms")) {}
QXPressureTool::QXPressureTool() : QXSingleScaleTool(QStringLiteral("atmospheres"), QStringLiteral("kilopascals")) {}
QXTemperatureTool::QXTemperatureTool()
    : QXSingleScaleTool(QStringLiteral("degrees Celsius"), QStringLiteral("kelvin"))
{
}
QXVolumeTool::QXVolumeTool() : QXSingleScaleTool(QStringLiteral("millilitres"), QStringLiteral("litres")) {}

QXMolesTool::QXMolesTool() : QXPanelTool(molesPanels())
{
    setFollowsTyping(true);
}
