// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Looks the application icon up under one identifier, which is both the name asked of the icon
// theme and the base name of the PNG files gathered as its fallback.
const QString kApplicationId = QStringLiteral(QUELLIVAR_APP_ID);

}  // namespace

QIcon quellivarApplicationIcon(const QString& iconThemeDirectory)
{
    QIcon files;
    const QDir theme(iconThemeDirectory);
    // Size folders without the PNG are skipped; if the directory is missing, the loop does not run
    // and the fallback stays a null icon.
    for (const QFileInfo& sizeFolder : theme.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString png = sizeFolder.filePath() + QStringLiteral("/apps/") + kApplicationId + QStringLiteral(".png");
        if (QFileInfo::exists(png))
            files.addFile(png);
    }
    return QIcon::fromTheme(kApplicationId, files);
}

QString quellivarIconThemeDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUELLIVAR_DATA_FROM_BINARY "/icons/hicolor"));
}
