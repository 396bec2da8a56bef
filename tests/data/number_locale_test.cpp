// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program takes its decimal mark from the locale Qt reads at start: LC_ALL, else LC_NUMERIC,
// else LANG, also where the C library has no such locale installed.
#include "support/child_process.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The decimal mark the program's start-up log names under these locale variables.
QByteArray decimalMarkUnder(const QList<std::pair<QString, QString>>& variables)
{
    QTemporaryDir configuration;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quellivar.startup.info=true"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    test_support::ChildProcess process(QStringLiteral(QUELLIVAR_BUILD_DIR "/bin/quellivar"), {},
                                       environment.toStringList());
    EXPECT_TRUE(process.started());
    const QByteArray line = "numbers are written with the decimal mark \"";
    process.waitFor([&] { return process.err().contains(line); }, 60000);
    process.kill();
    process.waitForFinished(30000);
    const QByteArray log = process.err();
    const qsizetype at = log.indexOf(line);
    return at < 0 ? log : log.mid(at + line.size(), 1);
}

TEST(NumberLocale, TheDecimalMarkFollowsLcAllThenLcNumericThenLang)
{
    const QString de = QStringLiteral("de_DE.UTF-8");
    const QString en = QStringLiteral("en_US.UTF-8");
    const struct {
        QList<std::pair<QString, QString>> variables;
        const char* mark;
    } cases[] = {
        {{{"LANG", de}}, ","},
        {{{"LC_ALL", de}, {"LANG", en}}, ","},
        {{{"LC_NUMERIC", de}, {"LANG", en}}, ","},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_NUMERIC", de}, {"LANG", de}}, "."},
        {{{"LC_NUMERIC", en}, {"LANG", de}}, "."},
        {{{"LANG", "fr_FR.UTF-8"}}, ","},
        {{}, "."},
    };
    for (const auto& c : cases) {
        QStringList shown;
        for (const auto& [name, value] : c.variables)
            shown.append(name + u'=' + value);
        EXPECT_EQ(decimalMarkUnder(c.variables), QByteArray(c.mark)) << shown.join(u' ').toStdString();
    }
}

}  // namespace
