#pragma once

#include "shell/widgets/chem_tool.h"

#include <QLabel>
#include <QString>

class QXExpressionTextField;
class QXScalePopUpButton;

// A tool that converts one quantity from one scale of its category into another. The category
// comes from the form, whose two pop-ups are of the category's pop-up class; subclasses only
// name the scales the form shows first.
class QXSingleScaleTool : public QXChemTool {
    Q_OBJECT
public:
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    // Converts fromField from fromMenu's scale into toMenu's scale, shows the result in toField
    // and the title of its scale in scaleField.
    void calculate(QObject* sender);

protected:
    QXSingleScaleTool(QString initialFromScale, QString initialToScale);

private:
    QXExpressionTextField* fromField = nullptr;
    QXExpressionTextField* toField = nullptr;
    QXScalePopUpButton* fromMenu = nullptr;
    QXScalePopUpButton* toMenu = nullptr;
    QLabel* scaleField = nullptr;

    QString m_initialFromScale;
    QString m_initialToScale;
};
