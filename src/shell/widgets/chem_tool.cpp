/*
 * Builds a calculator tool from a form and a description text that share one name. Initialisation
 * runs the subclass's init() first, then uses the resolved name for the title, the form and the
 * rich text file in turn. Only a failing init() stops it: a form that doesn't load leaves the tool
 * without a view, and a description that can't be read becomes an empty document. The summary is
 * shared, so other holders can keep it after the tool is gone.
 */
#include "shell/widgets/chem_tool.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/widgets/alert.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/rich_text.h"

#include <QCoreApplication>
#include <QThread>

QXChemTool::QXChemTool() : VK_summary(std::make_shared<QTextDocument>()) {}

QXChemTool::~QXChemTool()
{
    // The tool owns its view by plain pointer, so nothing else may delete the view first; null is
    // harmless.
    delete m_toolView;
}

bool QXChemTool::initWithNibName(const std::optional<QString>& nibName)
{
    if (!init())
        return false;

    QString name;
    if (nibName) {
        name = *nibName;
    } else {
        platform::log(QStringLiteral("No main nib file specified for Quellivar tool.  Attempting ToolView.nib instead..."));
        name = QStringLiteral("ToolView");
    }

    const platform::Bundle bundle = platform::Bundle::mainBundle();
    // Set before the form loads, because the failure message below quotes title().
    setTitle(bundle.localizedStringForKeyValueTable(name, QString(), QStringLiteral("ToolTitles")));

    // The form's top-level widget is the tool's view.
    const QString ownerName = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className())
                                                     : objectName();
    if (!platform::loadNibNamedOwner(name, *this, ownerName, &m_toolView, bundle)) {
        platform::log(QStringLiteral("Failed to load %1.nib for Quellivar tool \"%2.\"").arg(name, title()));
        platform::beep();
    }

    QString path = bundle.pathForResourceOfType(name, QStringLiteral("rtf"));
    // The rtfd form is looked for only when no rtf of that name exists.
    if (path.isEmpty())
        path = bundle.pathForResourceOfType(name, QStringLiteral("rtfd"));
    std::unique_ptr<QTextDocument> description = path.isEmpty() ? nullptr : platform::readRichText(path);
    if (!description)
        description = std::make_unique<QTextDocument>();
    // Documents read on the catalogue thread are used by the main thread's drawer.
    if (QCoreApplication::instance() && description->thread() != QCoreApplication::instance()->thread())
        description->moveToThread(QCoreApplication::instance()->thread());
    setSummary(std::shared_ptr<QTextDocument>(description.release()));
    return true;
}

QWidget* QXChemTool::toolView() const
{
    return m_toolView;
}

QString QXChemTool::title() const
{
    return VK_title;
}

void QXChemTool::setTitle(const QString& title)
{
    VK_title = title;
}

std::shared_ptr<QTextDocument> QXChemTool::summary() const
{
    return VK_summary;
}

void QXChemTool::setSummary(std::shared_ptr<QTextDocument> summary)
{
    if (summary == VK_summary)
        return;
    VK_summary = std::move(summary);
}

void QXChemTool::declareBindings(platform::FormBindings&) {}
