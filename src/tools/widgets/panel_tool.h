// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/chem_tool.h"
#include "tools/panel.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class QXExpressionTextField;
class QXScalePopUpButton;

// A tool whose form is a set of independent panels, each described by a QXPanel (see
// tools/panel.h for how to add one). The tool declares every outlet and action its panels name
// and runs each action the same way:
//  1. every outlet the panel uses must be present, else the alert sounds and nothing happens;
//  2. an enabled input field that holds a refused entry makes the alert sound, shows "—" in
//     the results and says in the status text which field was refused and why (a calculation
//     never runs on a value the user cannot see);
//  3. read the inputs, convert each from its pop-up's scale into the base scale, apply the
//     formula, convert each result into its pop-up's scale and write it, then write the notes;
//     a result that is infinite, not a number or below its quantity's minimum (as an entry of
//     that quantity would be refused) shows "—" instead, with the reason in the status text.
// A conversion failure ends the action at that step: it is logged, the alert sounds, the
// results show "—" and the status text gives the reason. No result outlives its inputs: editing
// an input or changing its unit clears the panel's results, and choosing another unit for a
// result converts the answer shown. A tool that follows typing works its panels out on every
// change instead, quietly, with "—" while an entry does not read.
class QXPanelTool : public QXChemTool {
    Q_OBJECT
public:
    void declareBindings(platform::FormBindings& bindings) override;
    // Selects the initial scales, gives the result fields their read-only look, each input
    // field the minimum of its quantity in the scale its pop-up shows, and each note the height
    // of its text, so that the form does not move when the text comes and goes.
    void awakeFromNib() override;
    // Types each value (a number, or text such as a formula) into the input field it names,
    // building the form if need be, as if the user had: the answers of the panels using it
    // are cleared.
    bool takeValues(const QVariantMap& values) override;

protected:
    explicit QXPanelTool(std::vector<QXPanel> panels);
    // Works every panel out as its inputs change, without a button.
    void setFollowsTyping(bool follows) { m_followsTyping = follows; }
    // Runs the panel of the action again the way its inputs' changes do.
    void inputsChanged(const QString& action);

    QXExpressionTextField* field(const QString& outlet) const;
    QXScalePopUpButton* menu(const QString& outlet) const;
    QWidget* choice(const QString& outlet) const;
    QLabel* note(const QString& outlet) const;

private:
    // How an input's value is read: committed (a button) or as typed (following the typing).
    enum class Reading { Committed, AsTyped };

    void run(const QXPanel& panel);
    bool hasOutletsOf(const QXPanel& panel) const;
    // Commits the pending text of each enabled input field; the first field that refuses its
    // entry, or none when every entry reads.
    QXExpressionTextField* commitInputs(const QXPanel& panel);
    // Calculates and writes the results; false, with the results cleared and the status text
    // saying why, when an entry does not read or the calculation fails.
    bool calculate(const QXPanel& panel, Reading reading);
    void clearResults(const QXPanel& panel);
    // Whether the panel's results on display come from the inputs on screen (they are cleared
    // whenever an input changes).
    bool isAnswered(const QXPanel& panel) const;
    // Why the results cannot be shown (one is infinite, not a number or below its quantity's
    // minimum); empty when they can.
    QString reasonAgainstResults(const QXPanel& panel, const std::vector<double>& typed,
                                 const QXPanelValues& values) const;
    void watchChanges(const QXPanel& panel);
    void inputChanged(const QXPanel& panel);
    void resultScaleChanged(const QXPanel& panel);
    // The status text for what the fields show now: the first refused entry's reason, if any.
    void updateStatusFromFields();
    // Keeps room for the note's text while it is empty.
    static void reserveHeightOfNote(QLabel& label);
    // Keeps the field's minimum that of the pop-up's category in its selected scale.
    static void bindMinimum(QXExpressionTextField* inputField, QXScalePopUpButton* popUp);

    std::vector<QXPanel> m_panels;
    bool m_followsTyping = false;
    // Outlet storage; std::map keeps each slot's address stable for the form loader.
    std::map<QString, QXExpressionTextField*> m_fields;
    std::map<QString, QXScalePopUpButton*> m_menus;
    std::map<QString, QWidget*> m_choices;
    std::map<QString, QLabel*> m_notes;
};
