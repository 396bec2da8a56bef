// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The German translation has an entry for every text Qt's extractor finds in the code and the
// forms, every string table entry and every element name; the command line stays English on a
// German desktop.

#include "program_run.h"

#include <gtest/gtest.h>

namespace {

TEST(Translations, EveryTextHasItsGermanEntry)
{
    const ProgramRun run = runProgram(QStringLiteral(QUELLIVAR_SOURCE_DIR "/scripts/translations"),
                                      {QStringLiteral("check"), QStringLiteral("de"), QStringLiteral("--texts")});
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
}

TEST(Translations, TheCalculatorAnswersInEnglishOnAGermanDesktop)
{
    QProcessEnvironment german = environmentWithoutDisplay();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"})
        german.insert(QLatin1String(name), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const QString calc = QStringLiteral(QUELLIVAR_CALC_EXECUTABLE);

    const ProgramRun scales = runProgram(calc, {QStringLiteral("scales"), QStringLiteral("Pressure")}, german);
    ASSERT_TRUE(scales.finished);
    EXPECT_EQ(scales.exitCode, 0) << scales.err.toStdString();
    EXPECT_TRUE(scales.out.contains(QStringLiteral("kilopascals\tkilopascals (kPa)"))) << scales.out.toStdString();

    const ProgramRun element = runProgram(calc, {QStringLiteral("element"), QStringLiteral("Hg")}, german);
    EXPECT_TRUE(element.out.contains(QStringLiteral("name: Mercury"))) << element.out.toStdString();

    const ProgramRun eval = runProgram(calc, {QStringLiteral("eval"), QStringLiteral("1.5*2/0")}, german);
    EXPECT_EQ(eval.exitCode, 1);
    EXPECT_EQ(eval.err.trimmed(), QStringLiteral("quellivar-calc: Division by zero"));
    EXPECT_EQ(runProgram(calc, {QStringLiteral("eval"), QStringLiteral("1.5*2")}, german).out.trimmed(),
              QStringLiteral("3"));
}

}  // namespace
