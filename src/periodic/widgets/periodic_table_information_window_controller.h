// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/widgets/form_owner.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include <memory>

// The element information panel: shows the data sheet of the element the user last chose, as a
// table of properties; Copy puts the sheet's text on the clipboard. Its window
// ("PeriodicTableInformation") loads when first shown.
class QXPeriodicTableInformationWindowController : public QObject, public platform::FormOwner {
    Q_OBJECT
    Q_PROPERTY(QString elementDescription READ elementDescription WRITE setElementDescription NOTIFY elementDescriptionChanged)
public:
    // The panel's form comes from bundle.
    explicit QXPeriodicTableInformationWindowController(const platform::Bundle& bundle, QObject* parent = nullptr);
    ~QXPeriodicTableInformationWindowController() override;

    // The sheet as text, as Copy puts it on the clipboard.
    QString elementDescription() const;
    // A description without a sheet's table: the panel shows it as plain text.
    void setElementDescription(const QString& description);
    // The sheet's text becomes the description; the panel shows its table.
    void setElementDescriptionWithHtml(const QString& description, const QString& html);
    void copy(QObject* sender);

    // Loads the panel if needed and brings it to the front. parentWindow, when given the first
    // time, keeps the panel above that window; the panel closes when that window closes.
    void showWindow(QObject* sender);
    void setParentWindow(QWidget* parentWindow);
    bool isWindowLoaded() const { return bool(m_window); }

    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;
    QObject* actionContext() override { return this; }

    // Outlets, connected by the panel's form.
    QWidget* window = nullptr;
    QTextBrowser* elementTextView = nullptr;
    QPushButton* copyButton = nullptr;

Q_SIGNALS:
    void elementDescriptionChanged(const QString& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDescription();

    platform::Bundle m_bundle;
    QString VK_elementDescription;
    QString m_html;  // the table the panel shows; empty for a plain description
    QPointer<QWidget> m_parentWindow;
    std::unique_ptr<QWidget> m_window;
};
