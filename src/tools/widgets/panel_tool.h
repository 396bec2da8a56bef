#pragma once

#include "shell/widgets/chem_tool.h"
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
//  2. an enabled input field that holds a refused entry makes the alert sound and leaves the
//     results as they were (a calculation never runs on a value the user cannot see);
//  3. read the inputs, convert each from its pop-up's scale into the base scale, apply the
//     formula, convert each result into its pop-up's scale and write it, then write the notes.
// A conversion failure ends the action at that step: it is logged, the alert sounds, and the
// fields not yet written keep their contents.
class QXPanelTool : public QXChemTool {
    Q_OBJECT
public:
    void declareBindings(platform::FormBindings& bindings) override;
    // Selects the initial scales, gives the result fields their read-only look and each input
    // field the minimum of its quantity in the scale its pop-up shows.
    void awakeFromNib() override;

protected:
    explicit QXPanelTool(std::vector<QXPanel> panels);

    QXExpressionTextField* field(const QString& outlet) const;
    QXScalePopUpButton* menu(const QString& outlet) const;
    QWidget* choice(const QString& outlet) const;
    QLabel* note(const QString& outlet) const;

private:
    void run(const QXPanel& panel);
    bool hasOutletsOf(const QXPanel& panel) const;
    bool inputsAreAccepted(const QXPanel& panel) const;
    void calculate(const QXPanel& panel);
    // Keeps the field's minimum that of the pop-up's category in its selected scale.
    static void bindMinimum(QXExpressionTextField* inputField, QXScalePopUpButton* popUp);

    std::vector<QXPanel> m_panels;
    // Outlet storage; std::map keeps each slot's address stable for the form loader.
    std::map<QString, QXExpressionTextField*> m_fields;
    std::map<QString, QXScalePopUpButton*> m_menus;
    std::map<QString, QWidget*> m_choices;
    std::map<QString, QLabel*> m_notes;
};
