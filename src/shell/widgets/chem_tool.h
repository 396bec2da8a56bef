#pragma once

#include "platform/widgets/form_owner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <memory>
#include <optional>

// The base of every calculator tool: one form (loaded by name with the tool as owner; its
// top-level widget, named "toolView", becomes the tool's view), a title
// and a description text shown beside it. Subclasses add outlets and actions by overriding
// declareBindings() (calling the base first) and may prepare their own fields in init().
class QXChemTool : public QObject, public platform::FormOwner {
    Q_OBJECT
public:
    QXChemTool();
    ~QXChemTool() override;

    // Runs init(), moves the tool to the main thread, then loads the form and description named
    // nibName (absent: "ToolView"). Returns false only when the subclass's init() fails; a form
    // that fails to load leaves the tool without a view. Destroy the tool on the main thread.
    bool initWithNibName(const std::optional<QString>& nibName);

    QWidget* toolView() const;
    QString title() const;
    void setTitle(const QString& title);
    std::shared_ptr<QTextDocument> summary() const;
    void setSummary(std::shared_ptr<QTextDocument> summary);

    void declareBindings(platform::FormBindings& bindings) override;
    QObject* actionContext() override { return this; }

protected:
    // The subclass's own creation-time set-up, run on the creating thread before the tool
    // moves to the main thread and its form loads; false fails creation. Children made here
    // (with the tool as parent) move with it; make no widgets here.
    virtual bool init() { return true; }

private:
    // The form's top-level view; none when the form failed to load.
    QWidget* m_toolView = nullptr;
    std::shared_ptr<QTextDocument> VK_summary;
    QString VK_title;
};
