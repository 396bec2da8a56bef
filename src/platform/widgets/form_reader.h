// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {

// A form read from Designer's .ui format: its top-level widget and every object made for it
// (widgets, layouts, actions), in the order made.
struct ReadForm {
    std::unique_ptr<QWidget> topLevel;
    std::vector<QObject*> created;
    // Why the form was refused ("widget class X is neither registered nor one of Qt's"); empty
    // when it loaded.
    QString error;
};

// Builds the form held in `data` with Qt's form loader: widgets of our own classes through the
// WidgetRegistry, every other class from Qt's own widgets; a class that is neither refuses the
// whole form. Texts marked translatable go through the installed translators, in the context the
// form's <class> names. Files the form names (icons) are found in `directory`. No Designer
// plugin is loaded. Must run on the main thread.
ReadForm readForm(const QByteArray& data, const QString& directory = {});

}  // namespace platform
