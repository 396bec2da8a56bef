// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quellivar-calc's bash completion, run in bash with bash-completion loaded against the built
// program: each case is a command line being typed and what the completion must (and must not)
// offer for its last word.

#include "program_run.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The two lists are not a full account of the answer: words in neither may be offered without
// failing the case. Entries are spelled as the shell would insert them, so a space is preceded by
// a backslash.
struct CompletionCase {
    const char* name;
    QStringList typed;  // the words after "quellivar-calc"; the last is being completed
    QStringList offered;
    QStringList notOffered;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CompletionCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const CompletionCase& completion, std::ostream* out)
{
    *out << completion.name;
}

const QString kBashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");

// The completions bash offers for the typed words, one a line, as the shell would insert them.
QStringList complete(const QStringList& typed)
{
    QStringList words{QStringLiteral(QUELLIVAR_CALC_EXECUTABLE)};
    words += typed;
    // The steps are chained with && so that a file that fails to load ends the script with a
    // nonzero exit code, which the check after the run reports.
    QString script = QStringLiteral("source %1 && source %2/data/completion/quellivar-calc && COMP_WORDS=(")
                         .arg(kBashCompletion, QStringLiteral(QUELLIVAR_SOURCE_DIR));
    QString line;
    for (const QString& word : words) {
        // Each word is put in single quotes, and a quote inside it becomes '\'' (close, escaped
        // quote, reopen). Quotes typed by the user, as in 'Specific Heat', thus reach COMP_WORDS
        // as part of the word. The copy is needed because replace changes the string in place.
        script += u'\'' + QString(word).replace(u'\'', QStringLiteral("'\\''")) + QStringLiteral("' ");
        // An empty last word still adds its space, so the line ends as it does when the user has
        // typed a space and presses Tab.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // COMP_CWORD counts from zero with the program as word 0: typing "co" gives two words and
    // index 1. The cursor is placed at the end of the line. The typed line is filled in last, so a
    // percent sign in it is not taken for a placeholder.
    script += QStringLiteral(") && COMP_CWORD=%1 && COMP_LINE='%2' && COMP_POINT=${#COMP_LINE} && _quellivar_calc && "
                             "printf '%s\\n' \"${COMPREPLY[@]}\"")
                  .arg(words.size() - 1)
                  .arg(line.replace(u'\'', QStringLiteral("'\\''")));
    const ProgramRun run = runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // list.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With nothing to offer, printf still writes one blank line; skipping empty parts turns that
    // into an empty list.
    return run.out.split(u'\n', Qt::SkipEmptyParts);
}

class CompletionTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, OffersWhatTheProgramAccepts)
{
    // A missing bash-completion fails the test here with a clear reason, before any script is run.
    ASSERT_TRUE(QFileInfo::exists(kBashCompletion)) << "bash-completion is not installed";
    const CompletionCase& completion = GetParam();
    const QStringList offered = complete(completion.typed);
    for (const QString& word : completion.offered)
        EXPECT_TRUE(offered.contains(word)) << word.toStdString() << " not in " << offered.join(u' ').toStdString();
    for (const QString& word : completion.notOffered)
        EXPECT_FALSE(offered.contains(word)) << word.toStdString();
}

// The --molar-mass cases check that neither an option nor its separate value shifts the operands:
// after "--molar-mass 18", Mass-Moles is still the category and "micro" still completes a scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTest,
    ::testing::Values(
        CompletionCase{"Commands", {QString()},
                       {"eval", "convert", "scales", "categories", "molar-mass", "balance", "empirical", "ph", "--help"}, {}},
        CompletionCase{"CommandPrefix", {"co"}, {"convert"}, {"eval", "categories"}},
        CompletionCase{"Categories", {"convert", ""}, {"Temperature", "Pressure", "Mass-Moles"}, {"convert"}},
        CompletionCase{"CategoryWithSpaceIsQuoted", {"scales", "Specif"}, {"Specific\\ Heat"}, {"Specific Heat"}},
        CompletionCase{"ScalesOfTheCategory", {"convert", "Temperature", "-40", "degrees"},
                       {"degrees\\ Celsius", "degrees\\ Fahrenheit"}, {"kilopascals"}},
        CompletionCase{"SecondScale", {"convert", "Pressure", "1", "bars", "kilo"}, {"kilopascals"}, {"bars"}},
        CompletionCase{"QuotedCategoryIsRead", {"convert", "'Specific Heat'", "1", ""}, {}, {"Temperature"}},
        CompletionCase{"NothingForAValue", {"convert", "Pressure", ""}, {}, {"kilopascals", "Pressure"}},
        CompletionCase{"OptionsOfTheCommand", {"convert", "Mass-Moles", "36", "grams", "moles", "--"},
                       {"--molar-mass"}, {"--composition"}},
        CompletionCase{"OptionBeforeTheOperands", {"convert", "--molar-mass=18", "Mass-Moles", "36", "micro"},
                       {"micromoles"}, {"Mass-Moles"}},
        CompletionCase{"OptionValueAsNextWord", {"convert", "--molar-mass", "18", "Mass-Moles", "36", "micro"},
                       {"micromoles"}, {}},
        CompletionCase{"MolarMassOptions", {"molar-mass", "--c"}, {"--composition"}, {}},
        CompletionCase{"BalanceOptions", {"balance", "--"}, {"--acidic", "--basic"}, {"--composition"}},
        CompletionCase{"PHConstants", {"ph", "--pk"}, {"--pka", "--pkb", "--pkw"}, {"--ka", "--strong"}}),
    [](const ::testing::TestParamInfo<CompletionCase>& param) { return std::string(param.param.name); });

}  // namespace
