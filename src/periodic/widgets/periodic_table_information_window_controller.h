#pragma once

#include "platform/bundle.h"
#include "platform/widgets/form_owner.h"

#include <QMutex>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

// The element information panel: shows, as plain text, the description of the element the user
// last chose. Its window ("PeriodicTableInformation") loads when first shown.
class QXPeriodicTableInformationWindowController : public QObject, public platform::FormOwner {
    Q_OBJECT
    Q_PROPERTY(QString elementDescription READ elementDescription WRITE setElementDescription NOTIFY elementDescriptionChanged)
public:
    // The panel's form comes from bundle.
    explicit QXPeriodicTableInformationWindowController(const platform::Bundle& bundle, QObject* parent = nullptr);
    ~QXPeriodicTableInformationWindowController() override;

    QString elementDescription() const;
    void setElementDescription(const QString& description);

    // Loads the panel if needed and brings it to the front. parentWindow, when given the first
    // time, keeps the panel above that window.
    void showWindow(QObject* sender);
    void setParentWindow(QWidget* parentWindow) { m_parentWindow = parentWindow; }
    bool isWindowLoaded() const { return bool(m_window); }

    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;
    QObject* actionContext() override { return this; }

    // Outlets, connected by the panel's form.
    QWidget* window = nullptr;
    QPlainTextEdit* elementTextView = nullptr;

Q_SIGNALS:
    void elementDescriptionChanged(const QString& description);

private:
    platform::Bundle m_bundle;
    mutable QMutex m_mutex;
    QString VK_elementDescription;
    QPointer<QWidget> m_parentWindow;
    std::unique_ptr<QWidget> m_window;
};
