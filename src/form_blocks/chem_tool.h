// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/widgets/form_owner.h"
#include "platform/widgets/form_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <optional>

// Posted on the main thread to show the catalogue's tool of a class with values for its inputs:
// userInfo "class" names the class, "values" maps input outlets to numbers or texts (one tool handing
// its answer to another: a balanced equation's coefficients and molar masses to the limiting
// reagents tool).
inline constexpr const char* QXShowToolNotificationName = "QXShowToolWithValues";

// The base of every calculator tool: one form (loaded by name with the tool as owner; its
// top-level widget, named "toolView", becomes the tool's view), a title
// and a description text shown beside it. Subclasses add outlets and actions by overriding
// declareBindings() (calling the base first) and may prepare their own fields in init().
// The form's widgets are built when the view is first asked for, so that start-up pays only for
// the catalogue: a program showing one tool never holds the widgets of the other two dozen.
// Its description is read the same way, when first shown. A tool that is not on screen gives its
// form back (giveBackView()), keeping what the user typed and chose; the next toolView() builds
// the form again with it, so that it looks as it was left.
class QXChemTool : public QObject, public platform::FormOwner {
    Q_OBJECT
public:
    QXChemTool();
    ~QXChemTool() override;

    // Runs init(), moves the tool to the main thread, then reads the title of the form named
    // nibName (absent: "ToolView") and finds the form and its description for toolView() and
    // summary().
    // Returns false when the subclass's init() fails or the tool has no bundle. Destroy the
    // tool on the main thread.
    bool initWithNibName(const std::optional<QString>& nibName);
    // The bundle the tool reads its title, form, description and texts from; whoever creates
    // the tool sets it before initWithNibName (the tool registry does), and it stays.
    const platform::Bundle& bundle() const { return *m_bundle; }
    void setBundle(const platform::Bundle& bundle) { m_bundle = bundle; }

    // The form's top-level view, built on the main thread on the first call; none when the form
    // fails to load (logged, with a beep, on that call). Later calls return the same view.
    QWidget* toolView();
    // Lets the form go (deleted later, with deleteLater()), keeping the state of its widgets for
    // the next toolView(), and empties the outlets at once; lets go of the description read from
    // its file. Nothing when no form is built.
    void giveBackView();
    QString title() const;
    void setTitle(const QString& title);
    // The description text, read on the main thread on the first call (empty when the tool has
    // none), unless setSummary() gave one.
    std::shared_ptr<QTextDocument> summary();
    void setSummary(std::shared_ptr<QTextDocument> summary);

    // What the window's status line says for this tool while it is shown: why its last
    // calculation could not run, which entry was refused; empty when all is well.
    QString statusText() const { return m_statusText; }
    void setStatusText(const QString& text);

    void declareBindings(platform::FormBindings& bindings) override;

    // Takes values (input outlet -> number or text) into the inputs they name, clearing the
    // answers they change; false when the tool takes none of them.
    virtual bool takeValues(const QVariantMap& values);
    QObject* actionContext() override { return this; }

Q_SIGNALS:
    void statusTextChanged(const QString& text);

protected:
    // The subclass's own creation-time set-up, run on the creating thread before the tool
    // moves to the main thread and its form loads; false fails creation. Children made here
    // (with the tool as parent) move with it; make no widgets here.
    virtual bool init() { return true; }

private:
    std::optional<platform::Bundle> m_bundle;
    QString m_nibName;
    QString m_formPath;  // the form toolView() loads, where the bundle has it or would have it
    QString m_summaryPath;  // the description summary() reads; empty when there is none
    bool m_formLoaded = false;  // whether toolView() has loaded (or failed to load) the form
    // The tool's own view, which a window only borrows; none when the form failed to load.
    std::unique_ptr<QWidget> m_toolView;
    platform::FormState m_keptForm;  // what the form given back last showed
    std::shared_ptr<QTextDocument> VK_summary;
    QString VK_title;
    QString m_statusText;
};
