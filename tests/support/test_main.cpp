// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Every test executable runs inside a QApplication so that widget tests, queued
// hand-offs to the main thread and the notification centre behave as in the program.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases needs no application object (and so no display).
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // CTest runs the cases of one executable side by side in separate processes, so each
    // process keeps its stored preferences in a folder of its own below the given one.
    const QByteArray base = qgetenv("XDG_CONFIG_HOME");
    const QString parent = base.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(base);
    QDir().mkpath(parent);
    QTemporaryDir settings(parent + QStringLiteral("/quellivar-tests-XXXXXX"));
    if (!settings.isValid()) {
        fprintf(stderr, "cannot create a settings folder below %s\n", qPrintable(parent));
        return EXIT_FAILURE;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quellivar-tests"));
    QApplication::setOrganizationName(QStringLiteral("Quellivar"));
    return RUN_ALL_TESTS();
}
