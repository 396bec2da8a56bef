// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/chem_tool.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/rich_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

QXChemTool::QXChemTool() = default;

QXChemTool::~QXChemTool()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
}

bool QXChemTool::initWithNibName(const std::optional<QString>& nibName)
{
    // The subclass's set-up runs on the creating thread, so the children it makes belong to
    // the tool; then the tool, children included, joins the main thread, where its form and
    // actions live.
    if (!m_bundle) {
        platform::log(QStringLiteral("The tool %1 was given no bundle to read its form from.").arg(objectName()));
        return false;
    }
    const bool initialised = init();
    QCoreApplication* application = QCoreApplication::instance();
    if (application && thread() != application->thread())
        moveToThread(application->thread());
    if (!initialised)
        return false;

    QString name;
    if (nibName) {
        name = *nibName;
    } else {
        platform::log(QStringLiteral("No main nib file specified for Quellivar tool.  Attempting ToolView.nib instead..."));
        name = QStringLiteral("ToolView");
    }

    const platform::Bundle& bundle = *m_bundle;
    setTitle(bundle.localizedStringForKeyValueTable(name, QString(), QStringLiteral("ToolTitles")));

    m_nibName = name;
    // Where the form is, or would be: a missing one is reported by its place in the bundle.
    m_formPath = bundle.pathForResourceOfType(name, QStringLiteral("ui"));
    if (m_formPath.isEmpty())
        m_formPath = QDir(bundle.directory()).filePath(name + QStringLiteral(".ui"));

    m_summaryPath = bundle.pathForResourceOfType(name, QStringLiteral("rtf"));
    if (m_summaryPath.isEmpty())
        m_summaryPath = bundle.pathForResourceOfType(name, QStringLiteral("rtfd"));
    return true;
}

QWidget* QXChemTool::toolView()
{
    if (m_formLoaded)
        return m_toolView.get();
    QUELLIVAR_ASSERT_MAIN_THREAD();
    m_formLoaded = true;
    // The form's top-level widget is the tool's view.
    const QString ownerName = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className())
                                                     : objectName();
    QString failure;
    m_toolView = platform::loadForm(m_formPath, *this, ownerName, &failure);
    if (m_toolView) {
        m_keptForm.restoreInto(*m_toolView);
        m_keptForm = {};
    } else {
        platform::log(QStringLiteral("Failed to load %1.nib for Quellivar tool \"%2.\"").arg(m_nibName, title()));
        platform::logFileFault(m_formPath, failure, QStringLiteral("the tool shows no form"));
        platform::beep();
    }
    return m_toolView.get();
}

void QXChemTool::giveBackView()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!m_toolView)
        return;
    m_keptForm = platform::FormState(*m_toolView);
    // Deleted once control is back in the event loop that runs now: the call may come from one of
    // the form's own controls (a tool handing its answer to another), whose handler is still on the
    // stack, and a resize animation's event loop inside it leaves the form alone.
    m_toolView->hide();
    m_toolView.release()->deleteLater();
    m_formLoaded = false;
    // The description goes too (with the layout the drawer gave it), read again when next shown.
    if (!m_summaryPath.isEmpty())
        VK_summary.reset();
    clearOutlets();
}

QString QXChemTool::title() const
{
    return VK_title;
}

void QXChemTool::setTitle(const QString& title)
{
    VK_title = title;
}

void QXChemTool::setStatusText(const QString& text)
{
    if (text == m_statusText)
        return;
    m_statusText = text;
    Q_EMIT statusTextChanged(text);
}

std::shared_ptr<QTextDocument> QXChemTool::summary()
{
    if (!VK_summary) {
        QUELLIVAR_ASSERT_MAIN_THREAD();
        std::unique_ptr<QTextDocument> description =
            m_summaryPath.isEmpty() ? nullptr : platform::readRichText(m_summaryPath);
        VK_summary = description ? std::shared_ptr<QTextDocument>(description.release())
                                 : std::make_shared<QTextDocument>();
    }
    return VK_summary;
}

void QXChemTool::setSummary(std::shared_ptr<QTextDocument> summary)
{
    if (summary == VK_summary)
        return;
    VK_summary = std::move(summary);
}

void QXChemTool::declareBindings(platform::FormBindings&) {}

bool QXChemTool::takeValues(const QVariantMap&)
{
    return false;
}
