// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An installation into a staging prefix puts every file where a desktop and a shell look for
// it, and both programs started from there find their data beside their own folder.

#include "program_run.h"

#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The desktop entry, the AppStream metadata and the icons are all installed under this id, so the
// expected paths are built from it.
const QString kAppId = QStringLiteral(QUELLIVAR_APP_ID);

class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prefix.isValid());
        // Stripped, as a package ships them: about a twentieth of the room, for each of these tests at once.
        const ProgramRun install = runProgram(QStringLiteral(QUELLIVAR_CMAKE_COMMAND),
                                              {QStringLiteral("--install"), QStringLiteral(QUELLIVAR_BUILD_DIR),
                                               QStringLiteral("--prefix"), m_prefix.path(), QStringLiteral("--strip")});
        ASSERT_TRUE(install.finished && install.exitCode == 0) << install.out.toStdString() << install.err.toStdString();
    }

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }
    QString bin(const QString& program) const
    {
        return installed(QStringLiteral(QUELLIVAR_INSTALL_BINDIR "/") + program);
    }

private:
    // Deletes the directory with everything in it when the fixture is destroyed.
    QTemporaryDir m_prefix;
};

TEST_F(InstalledTree, PutsEveryFileWhereDesktopsAndShellsLookForIt)
{
    const QString data = QStringLiteral(QUELLIVAR_INSTALL_DATADIR "/");
    QStringList expected = {
        QStringLiteral(QUELLIVAR_INSTALL_BINDIR "/quellivar"),
        QStringLiteral(QUELLIVAR_INSTALL_BINDIR "/quellivar-calc"),
        data + QStringLiteral("quellivar/Tools.plist"),
        data + QStringLiteral("quellivar/MainWindow.ui"),
        data + QStringLiteral("applications/") + kAppId + QStringLiteral(".desktop"),
        data + QStringLiteral("metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
        data + QStringLiteral("icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
        data + QStringLiteral("bash-completion/completions/quellivar-calc"),
    };
    if (QUELLIVAR_MAN_PAGES) {
        expected.append(QStringLiteral(QUELLIVAR_INSTALL_MANDIR "/man1/quellivar.1"));
        expected.append(QStringLiteral(QUELLIVAR_INSTALL_MANDIR "/man1/quellivar-calc.1"));
    }
    for (const QString& size : QStringLiteral(QUELLIVAR_ICON_SIZES).split(u','))
        expected.append(data + QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size) + kAppId + QStringLiteral(".png"));
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo(installed(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(bin(QStringLiteral("quellivar"))).isExecutable());
}

TEST_F(InstalledTree, CalcFindsItsDataBesideItsFolder)
{
    // A molar mass needs the installed atomic weights. Only the first digits are compared, since
    // the point here is that the data is found.
    const ProgramRun mass = runProgram(bin(QStringLiteral("quellivar-calc")),
                                       {QStringLiteral("molar-mass"), QStringLiteral("H2O")});
    EXPECT_EQ(mass.exitCode, 0) << mass.err.toStdString();
    EXPECT_TRUE(mass.out.startsWith(QStringLiteral("18.01"))) << mass.out.toStdString();

    // -40 is the same on both scales: -40 × 9/5 + 32 = -40. It also has to be taken as a value
    // although it starts with a dash.
    const ProgramRun convert = runProgram(bin(QStringLiteral("quellivar-calc")),
                                          {QStringLiteral("convert"), QStringLiteral("Temperature"), QStringLiteral("-40"), QStringLiteral("°C"), QStringLiteral("°F")});
    EXPECT_EQ(convert.exitCode, 0) << convert.err.toStdString();
    EXPECT_EQ(convert.out.trimmed(), QStringLiteral("-40"));
}

TEST_F(InstalledTree, WindowStartsShowsTheCatalogueAndEndsOnRequestKeepingItsPlace)
{
    QTemporaryDir configuration;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quellivar.startup.info=true"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    // Started through a link from elsewhere, it still reads the data of the tree it belongs to,
    // and its start-up log says which.
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("quellivar"));
    ASSERT_TRUE(QFile::link(bin(QStringLiteral("quellivar")), link));
    test_support::ChildProcess process(link, {}, environment.toStringList());
    ASSERT_TRUE(process.started());
    // The catalogue is read from the installed data folder; once it is shown the start is done.
    process.waitFor([&] { return process.err().contains("catalogue shown"); }, 60000);
    const bool running = process.running();
    // A logout or a shutdown sends SIGTERM: the program quits as Quit does and saves the window.
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(30000));
    const QByteArray log = process.err();
    EXPECT_TRUE(running) << log.toStdString();
    EXPECT_TRUE(log.contains("catalogue shown")) << log.toStdString();
    const QString dataFolder = QDir::cleanPath(installed(QStringLiteral(QUELLIVAR_INSTALL_DATADIR "/quellivar")));
    EXPECT_TRUE(log.contains("data folder " + dataFolder.toUtf8() + " ")) << log.toStdString();
    EXPECT_FALSE(process.crashed());
    EXPECT_EQ(process.exitCode(), 0);
    QFile settings(configuration.filePath(QStringLiteral("Quellivar/Quellivar.conf")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("[mainWindow]\n") && text.contains("\ngeometry=")) << text.toStdString();
}

TEST_F(InstalledTree, WindowWithoutDisplaySaysSoAndExits)
{
    const ProgramRun none = runProgram(bin(QStringLiteral("quellivar")), {}, environmentWithoutDisplay());
    // Checked first because the exit values say nothing about the program's own answer if it never
    // started or was killed at the time limit.
    ASSERT_TRUE(none.finished);
    EXPECT_EQ(none.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("no display is available"))) << none.err.toStdString();

    // A display that is named but cannot be reached: Qt's platform plugin fails, and the program
    // explains instead of aborting.
    QProcessEnvironment unreachable = environmentWithoutDisplay();
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65001"));
    const ProgramRun failed = runProgram(bin(QStringLiteral("quellivar")), {}, unreachable);
    ASSERT_TRUE(failed.finished);
    // An abort inside Qt would end the process by a signal and show as CrashExit, so this is what
    // tells an explained failure from a crash.
    EXPECT_EQ(failed.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("quellivar: cannot open a window"))) << failed.err.toStdString();
}

TEST_F(InstalledTree, WindowAnswersHelpAndVersionWithoutDisplay)
{
    const ProgramRun help = runProgram(bin(QStringLiteral("quellivar")), {QStringLiteral("--help")}, environmentWithoutDisplay());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: quellivar [OPTION]...\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));

    const ProgramRun version = runProgram(bin(QStringLiteral("quellivar")), {QStringLiteral("--version")}, environmentWithoutDisplay());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("quellivar (Quellivar) " QUELLIVAR_VERSION "\n"))) << version.out.toStdString();
    EXPECT_TRUE(version.out.contains(QStringLiteral("GPL-3.0-or-later")));

    QProcessEnvironment offscreen = environmentWithoutDisplay();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // In a sanitizer build the leak check would turn this early exit's status into its own if the
    // font configuration loaded at start-up were not given back.
    const ProgramRun unknown = runProgram(bin(QStringLiteral("quellivar")), {QStringLiteral("--frobnicate")}, offscreen);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("quellivar: unknown option '--frobnicate'"))) << unknown.err.toStdString();
}

TEST_F(InstalledTree, ManPagesDescribeEachProgramsOptions)
{
    if (!QUELLIVAR_MAN_PAGES)
        GTEST_SKIP() << "built without help2man: no man pages";
    for (const QString& program : {QStringLiteral("quellivar"), QStringLiteral("quellivar-calc")}) {
        QFile page(installed(QStringLiteral(QUELLIVAR_INSTALL_MANDIR "/man1/") + program + QStringLiteral(".1")));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << program.toStdString();
        const QString text = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral(".SH NAME\n") + program + QStringLiteral(" \\- "))) << program.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\\-\\-help"))) << program.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(".SH \"SEE ALSO\""))) << program.toStdString();
    }
}

}  // namespace
