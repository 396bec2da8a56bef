#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {

// A form read from Designer's .ui format: its top-level widget and every object the reader made
// (widgets, layouts, actions), in the order made.
struct ReadForm {
    std::unique_ptr<QWidget> topLevel;
    std::vector<QObject*> created;
    // Why the form was refused; empty when it loaded, or when the data is no form at all
    // (malformed XML, another root element, no widget), which callers report in their own words.
    QString error;
};

// Builds the form held in `data`: widgets of our own classes through the WidgetRegistry, the Qt
// classes forms use, their properties, layouts, menus and actions, buddies and tab order. Anything
// it cannot build exactly refuses the whole form with an error naming `formName`, the line and
// the fault. Must run on the main thread.
ReadForm readForm(const QByteArray& data, const QString& formName);

}  // namespace platform
