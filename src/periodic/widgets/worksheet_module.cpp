// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/worksheet_module.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// Finds the worksheet plugin relative to the executable's folder, loads it and hands out its one
// instance. worksheetOutput() goes through loadWorksheetOutput() until a load succeeds, then
// returns the pointer it kept. A failed load is logged, explained in error and returned as
// nullptr.
QString worksheetModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" QUELLIVAR_MODULES_FROM_BINARY "/" QUELLIVAR_WORKSHEET_MODULE));
}

}  // namespace

// error is written without a null check on failure, so callers must pass a string; on success it
// is left as it was.
QXWorksheetOutput* loadWorksheetOutput(const QString& path, QString* error)
{
    const QString unavailable = QStringLiteral("SVG export and printing are not available");
    if (!QFileInfo(path).isFile()) {
        platform::logFileFault(path, QStringLiteral("the module is missing"), unavailable);
        *error = QCoreApplication::translate("QXPeriodicTableExport",
                                            "the module for SVG drawings and printing is missing (%1); "
                                            "reinstalling Quellivar restores it")
                     .arg(path);
        return nullptr;
    }
    // The library stays loaded when the loader goes: its one instance lives as long as the process.
    QPluginLoader loader(path);
    // instance() loads the library if need be and gives null when that fails; the cast also gives
    // null for a plugin without this interface. isLoaded() below tells the two cases apart.
    auto* output = qobject_cast<QXWorksheetOutput*>(loader.instance());
    if (!output) {
        const QString reason = loader.isLoaded() ? QStringLiteral("it is not this program's module for SVG drawings and printing")
                                                 : loader.errorString();
        platform::logFileFault(path, QStringLiteral("the module cannot be loaded: %1").arg(reason), unavailable);
        *error = QCoreApplication::translate("QXPeriodicTableExport",
                                            "the module for SVG drawings and printing (%1) cannot be loaded; "
                                            "reinstalling Quellivar restores it")
                     .arg(path);
        // A library that loaded but is the wrong plugin is of no use, so it is released again.
        if (loader.isLoaded())
            loader.unload();
    }
    return output;
}

QXWorksheetOutput* worksheetOutput(QString* error)
{
    // A module that could not be loaded is tried again next time: it may have been restored.
    static QXWorksheetOutput* output = nullptr;
    if (!output)
        output = loadWorksheetOutput(worksheetModulePath(), error);
    return output;
}
