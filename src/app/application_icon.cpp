// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace {

const QString kApplicationId = QStringLiteral(QUELLIVAR_APP_ID);

// A window's icon is drawn at most this large by a task bar or switcher; the larger renderings
// serve the desktop entry through the installed icon theme, not the window.
constexpr int kLargestWindowIcon = 128;

// Waits for the window's first paint, then sets the application icon once control is back in the
// event loop, and goes.
class IconAfterFirstPaint final : public QObject {
public:
    IconAfterFirstPaint(QWidget* window, QString iconThemeDirectory)
        : QObject(window), m_iconThemeDirectory(std::move(iconThemeDirectory))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [directory = m_iconThemeDirectory] {
                QApplication::setWindowIcon(quellivarApplicationIcon(directory));
            });
            deleteLater();
        }
        return false;
    }

private:
    QString m_iconThemeDirectory;
};

}  // namespace

QIcon quellivarApplicationIcon(const QString& iconThemeDirectory)
{
    // Each file is added with its size, so nothing is decoded until a size is asked for.
    QIcon files;
    static const QRegularExpression sizeName(QStringLiteral("^(\\d+)x\\1$"));
    const QDir theme(iconThemeDirectory);
    for (const QFileInfo& sizeFolder : theme.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch match = sizeName.match(sizeFolder.fileName());
        if (!match.hasMatch())
            continue;
        const int side = match.captured(1).toInt();
        const QString png = sizeFolder.filePath() + QStringLiteral("/apps/") + kApplicationId + QStringLiteral(".png");
        if (side <= kLargestWindowIcon && QFileInfo::exists(png))
            files.addFile(png, QSize(side, side));
    }
    if (!files.isNull())
        return files;
    // Without files of its own the program asks the icon theme, whose index is costly to read.
    return QIcon::fromTheme(kApplicationId);
}

QString quellivarIconThemeDirectory()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUELLIVAR_DATA_FROM_BINARY "/icons/hicolor"));
}

void setApplicationIconAfterFirstPaint(QWidget* window, const QString& iconThemeDirectory)
{
    new IconAfterFirstPaint(window, iconThemeDirectory);  // owned by the window
}
