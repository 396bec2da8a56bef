// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/acid_base_tool.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "numbers/expression_formatter.h"
#include "tools/acid_base.h"
#include "tools/widgets/tagged_radio_buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <cmath>

using namespace acid_base;

namespace {

// The tags of the form's radio buttons.
enum Given { GivenPH, GivenPOH, GivenHydronium, GivenHydroxide };
enum Kind { StrongAcid, StrongBase, WeakAcid, WeakBase };
enum Addition { AddNothing, AddAcid, AddBase };

const QString pKwStem = QStringLiteral("acidBasePKw");

std::vector<QXQuantity> plains(std::initializer_list<const char*> stems)
{
    std::vector<QXQuantity> quantities;
    for (const char* stem : stems)
        quantities.push_back(QXQuantity::plain(QString::fromLatin1(stem)));
    return quantities;
}

std::vector<double> scaleValues(const Scale& s)
{
    return {s.pH, s.pOH, s.hydronium, s.hydroxide};
}

// The solution panel's inputs, in this order.
enum SolutionInput { SKind, SConcentration, SForm, SConstant1, SConstant2, SConstant3, SPKw, SolutionInputCount };

Answer solutionAnswer(const std::vector<double>& in)
{
    const double c = in[SConcentration], pKw = in[SPKw];
    switch (static_cast<int>(in[SKind])) {
    case StrongAcid:
        return strongAcid(c, pKw);
    case StrongBase:
        return strongBase(c, pKw);
    default:
        break;
    }
    // An empty second or third constant is none.
    std::vector<double> given{in[SConstant1]};
    for (const double k : {in[SConstant2], in[SConstant3]})
        if (k != 0)
            given.push_back(k);
    const bool acid = static_cast<int>(in[SKind]) == WeakAcid;
    const std::vector<double> constants = constantsFor(acid, static_cast<ConstantForm>(in[SForm]), given, pKw);
    return acid ? weakAcid(c, constants, pKw) : weakBase(c, constants.front(), pKw);
}

QString shortcutNote(const Answer& answer)
{
    if (!std::isfinite(answer.approximatePH))
        return QXAcidBaseTool::tr("The textbook shortcut does not apply here.");
    const QXNumberFormat format = QXExpressionFormatter::sharedInstance().numberFormat();
    const QString pH = format.fixed(answer.approximatePH, 2);
    const QString share = format.significant(100 * answer.approximationShare, 2);
    return answer.approximationHolds ? QXAcidBaseTool::tr("The textbook shortcut gives pH %1; its 5 % test holds (%2 %).").arg(pH, share)
                                     : QXAcidBaseTool::tr("The textbook shortcut gives pH %1; its 5 % test fails (%2 %).").arg(pH, share);
}

enum BufferInput { BPKa, BAcid, BBase, BVolume, BAddition, BAddedConcentration, BAddedVolume, BPKw, BufferInputCount };

Answer bufferAnswer(const std::vector<double>& in)
{
    const int addition = static_cast<int>(in[BAddition]);
    const double sign = addition == AddBase ? 1 : addition == AddAcid ? -1 : 0;
    return buffer({in[BPKa], in[BAcid], in[BBase], in[BVolume], sign * in[BAddedConcentration],
                   addition == AddNothing ? 0 : in[BAddedVolume]},
                  in[BPKw]);
}

QString bufferNote(const std::vector<double>& in)
{
    const Answer answer = bufferAnswer(in);
    if (!answer.pastCapacity)
        return shortcutNote(answer);
    const QString moles = QXExpressionFormatter::sharedInstance().numberFormat().significant(answer.excessStrong, 3);
    return static_cast<int>(in[BAddition]) == AddBase
               ? QXAcidBaseTool::tr("Past the buffer's capacity: the excess strong base, %1 mol, sets the pH.").arg(moles)
               : QXAcidBaseTool::tr("Past the buffer's capacity: the excess strong acid, %1 mol, sets the pH.").arg(moles);
}

std::vector<QXPanel> acidBasePanels()
{
    std::vector<QXQuantity> scaleInputs{QXQuantity::choice(QStringLiteral("scaleGivenRadioButtons")),
                                        QXQuantity::plain(QStringLiteral("scaleGiven")), QXQuantity::plain(pKwStem)};
    const auto scaleFormula = [](const std::vector<double>& in) -> std::vector<double> {
        if (in.size() != 3)
            return {};
        switch (static_cast<int>(in[0])) {
        case GivenPOH:
            return scaleValues(fromPOH(in[1], in[2]));
        case GivenHydronium:
            return scaleValues(fromHydronium(in[1], in[2]));
        case GivenHydroxide:
            return scaleValues(fromHydroxide(in[1], in[2]));
        default:
            return scaleValues(fromPH(in[1], in[2]));
        }
    };

    std::vector<QXQuantity> solutionInputs{QXQuantity::choice(QStringLiteral("solutionKindRadioButtons")),
                                           QXQuantity::plain(QStringLiteral("solutionConcentration")),
                                           QXQuantity::choice(QStringLiteral("solutionConstantRadioButtons"))};
    for (const QXQuantity& q : plains({"solutionConstant1", "solutionConstant2", "solutionConstant3"}))
        solutionInputs.push_back(q);
    solutionInputs.push_back(QXQuantity::plain(pKwStem));
    const auto solutionFormula = [](const std::vector<double>& in) -> std::vector<double> {
        return in.size() == SolutionInputCount ? scaleValues(solutionAnswer(in).scale) : std::vector<double>{};
    };

    std::vector<QXQuantity> bufferInputs = plains({"bufferPKa", "bufferAcid", "bufferBase"});
    bufferInputs.push_back(QXQuantity::scaled(QStringLiteral("bufferVolume"), QStringLiteral("millilitres")));
    bufferInputs.push_back(QXQuantity::choice(QStringLiteral("bufferAdditionRadioButtons")));
    bufferInputs.push_back(QXQuantity::plain(QStringLiteral("bufferAddedConcentration")));
    bufferInputs.push_back(QXQuantity::scaled(QStringLiteral("bufferAddedVolume"), QStringLiteral("millilitres")));
    bufferInputs.push_back(QXQuantity::plain(pKwStem));
    const auto bufferFormula = [](const std::vector<double>& in) -> std::vector<double> {
        return in.size() == BufferInputCount ? std::vector<double>{bufferAnswer(in).scale.pH} : std::vector<double>{};
    };

    return {
        {QStringLiteral("calculateScale:"), scaleInputs, plains({"scalePH", "scalePOH", "scaleHydronium", "scaleHydroxide"}),
         scaleFormula, {}},
        {QStringLiteral("calculateSolution:"), solutionInputs,
         plains({"solutionPH", "solutionPOH", "solutionHydronium", "solutionHydroxide"}), solutionFormula,
         {{QStringLiteral("solutionApproximationNote"),
           [](const QXPanelValues& values) { return shortcutNote(solutionAnswer(values.inputs)); }}}},
        {QStringLiteral("calculateBuffer:"), bufferInputs, plains({"bufferPH"}), bufferFormula,
         {{QStringLiteral("bufferNote"), [](const QXPanelValues& values) { return bufferNote(values.inputs); }}}},
    };
}

}  // namespace

QXAcidBaseTool::QXAcidBaseTool() : QXPanelTool(acidBasePanels()) {}

void QXAcidBaseTool::awakeFromNib()
{
    QXPanelTool::awakeFromNib();
    if (QXExpressionTextField* pKw = field(pKwStem + QStringLiteral("Field"))) {
        pKw->setMinimum(QXValueMinimum::positive());
        pKw->setDoubleValue(kDefaultPKw);
    }
    // pH, pKa and p-constants may be negative (concentrated strong acids, strong weak acids).
    for (const char* name : {"scaleGivenField", "solutionConstant1Field", "solutionConstant2Field",
                             "solutionConstant3Field", "bufferPKaField"})
        if (QXExpressionTextField* f = field(QString::fromLatin1(name)))
            f->setMinimum(QXValueMinimum::none());
    for (const char* group : {"scaleGivenRadioButtons", "solutionKindRadioButtons", "solutionConstantRadioButtons",
                              "bufferAdditionRadioButtons"})
        if (QWidget* buttons = choice(QString::fromLatin1(group)))
            selectRadioButtonWithTag(*buttons, 0);
    for (const char* group : {"solutionKindRadioButtons", "solutionConstantRadioButtons", "bufferAdditionRadioButtons"})
        if (QWidget* buttons = choice(QString::fromLatin1(group)))
            for (QAbstractButton* button : buttons->findChildren<QAbstractButton*>())
                connect(button, &QAbstractButton::toggled, this, [this] { updateConstantFields(); });
    updateConstantFields();
}

void QXAcidBaseTool::updateConstantFields()
{
    QWidget* kinds = choice(QStringLiteral("solutionKindRadioButtons"));
    QWidget* forms = choice(QStringLiteral("solutionConstantRadioButtons"));
    QWidget* additions = choice(QStringLiteral("bufferAdditionRadioButtons"));
    if (!kinds || !forms || !additions)
        return;
    const int kind = selectedTagOfRadioButtons(*kinds);
    const int form = selectedTagOfRadioButtons(*forms);
    const bool weak = kind == WeakAcid || kind == WeakBase;
    const bool polyprotic = kind == WeakAcid && (form == static_cast<int>(ConstantForm::Ka) || form == static_cast<int>(ConstantForm::PKa));
    forms->setEnabled(weak);
    const std::pair<const char*, bool> enabled[] = {{"solutionConstant1Field", weak},
                                                    {"solutionConstant2Field", polyprotic},
                                                    {"solutionConstant3Field", polyprotic}};
    for (const auto& [name, on] : enabled)
        if (QXExpressionTextField* f = field(QString::fromLatin1(name)))
            f->setEnabled(on);
    const bool adding = selectedTagOfRadioButtons(*additions) != AddNothing;
    for (const char* name : {"bufferAddedConcentrationField", "bufferAddedVolumeField"})
        if (QXExpressionTextField* f = field(QString::fromLatin1(name)))
            f->setEnabled(adding);
    if (QXScalePopUpButton* addedMenu = menu(QStringLiteral("bufferAddedVolumeMenu")))
        addedMenu->setEnabled(adding);
}
