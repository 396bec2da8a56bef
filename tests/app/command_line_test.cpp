// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quellivar's command line before and after Qt takes its own options, and its window icon.

#include "app/application_icon.h"
#include "app/command_line.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Checks the program's start-up decisions as plain function calls, with no application object
// created in the tests: which arguments are answered at once, whether a display is available, and
// which leftover arguments are refused. The last test loads the icon from the build tree.
TEST(CommandLine, HelpAndVersionAnswerBeforeAnythingStarts)
{
    // The option comes after a Qt option and its value, so the search has to look past arguments
    // it does not know.
    const auto help = answerEarlyCommandLine({QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--help")},
                                             QStringLiteral("1.2.3"));
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->status, 0);
    EXPECT_EQ(help->out, quellivarUsage());
    // help2man reads the first line as the synopsis and the option lines as the options.
    EXPECT_TRUE(help->out.startsWith(QStringLiteral("Usage: quellivar [OPTION]...\n")));
    EXPECT_TRUE(help->out.contains(QStringLiteral("\n  -h, --help ")));

    const auto version = answerEarlyCommandLine({QStringLiteral("--version")}, QStringLiteral("1.2.3"));
    ASSERT_TRUE(version.has_value());
    EXPECT_TRUE(version->out.startsWith(QStringLiteral("quellivar (Quellivar) 1.2.3\n")));

    // Options meant for Qt alone give no answer, and start-up goes on.
    EXPECT_FALSE(answerEarlyCommandLine({QStringLiteral("-style"), QStringLiteral("Fusion")}, QStringLiteral("1")));
}

TEST(CommandLine, DisplayComesFromTheEnvironmentOrAPlatformOption)
{
    EXPECT_FALSE(hasDisplay({}, {}));
    // Each of the three environment values is enough by itself, with the other two left empty.
    EXPECT_TRUE(hasDisplay({QStringLiteral(":0"), {}, {}}, {}));
    EXPECT_TRUE(hasDisplay({{}, QStringLiteral("wayland-0"), {}}, {}));
    EXPECT_TRUE(hasDisplay({{}, {}, QStringLiteral("offscreen")}, {}));
    EXPECT_TRUE(hasDisplay({}, {QStringLiteral("-platform"), QStringLiteral("offscreen")}));
    EXPECT_TRUE(noDisplayMessage().startsWith(QStringLiteral("quellivar: no display is available")));
}

TEST(CommandLine, ArgumentsQtLeftAreRefused)
{
    EXPECT_FALSE(checkRemainingArguments({}));
    const auto option = checkRemainingArguments({QStringLiteral("--frobnicate")});
    ASSERT_TRUE(option.has_value());
    // A refusal carries status 2 and writes to err, where help has status 0 and writes to out.
    EXPECT_EQ(option->status, 2);
    EXPECT_EQ(option->err, QStringLiteral("quellivar: unknown option '--frobnicate'\n"
                                          "Try 'quellivar --help' for more information.\n"));
    // An argument without leading dashes is worded as unexpected, not as an unknown option.
    const auto operand = checkRemainingArguments({QStringLiteral("file.txt")});
    ASSERT_TRUE(operand.has_value());
    EXPECT_TRUE(operand->err.startsWith(QStringLiteral("quellivar: unexpected argument 'file.txt'\n")));
}

TEST(ApplicationIcon, ComesInEveryWindowSize)
{
    const QIcon icon = quellivarApplicationIcon(QStringLiteral(QUELLIVAR_BUILD_DIR "/share/icons/hicolor"));
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 128})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    // The 256-pixel rendering serves the desktop entry; a window's icon property never carries it.
    EXPECT_FALSE(sizes.contains(QSize(256, 256)));
    // Without its files and without a theme that has it there is no icon.
    EXPECT_TRUE(quellivarApplicationIcon(QDir::tempPath() + QStringLiteral("/no-such-icon-theme")).isNull());
}

}  // namespace
