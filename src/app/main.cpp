#include "numbers/widgets/number_widgets.h"
#include "periodic/widgets/periodic_table_window_controller.h"
#include "periodic/widgets/periodic_widgets.h"
#include "shell/widgets/app_delegate.h"
#include "shell/widgets/focus_frame_style.h"
#include "tools/widgets/tool_classes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMessageBox>

// Start-up timing, shown with QT_LOGGING_RULES="quellivar.startup.info=true".
Q_LOGGING_CATEGORY(lcStartup, "quellivar.startup", QtWarningMsg)

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellivar"));
    QApplication::setOrganizationName(QStringLiteral("Quellivar"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLIVAR_VERSION));

    QApplication::setStyle(new QXFocusFrameStyle);  // owned by the application
    registerNumberWidgets();
    registerQuellivarTools();
    registerPeriodicWidgets();

    // The periodic table's controller is made with the main interface; its window loads on first display.
    QXPeriodicTableWindowController periodicTable;
    Quellivar_AppDelegate delegate;
    delegate.setPeriodicTableWindowController([&periodicTable](QObject* sender) { periodicTable.showWindow(sender); });
    QObject::connect(&delegate, &Quellivar_AppDelegate::catalogueContentSet, &delegate, [&sinceStart] {
        qCInfo(lcStartup, "catalogue shown %lld ms after start", static_cast<long long>(sinceStart.elapsed()));
    });
    if (!delegate.loadMainInterface()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quellivar"),
                              QStringLiteral("Quellivar cannot start: the main window's resource file "
                                             "(MainWindow.ui) is missing or damaged. Reinstalling "
                                             "Quellivar restores it."));
        return 1;
    }
    delegate.window->show();
    return QApplication::exec();
}
