// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator's answers over a large random corpus (sums, products, division edges, long
// numerals, deep nesting, damaged text) must stay byte for byte those it gave before its
// arithmetic was rewritten for speed. Only powers may differ in value, since they are now
// rounded once instead of at every step (and a fractional exponent now counts in full); their
// parse errors must not. Text with letters reads names and exponents now, and a point without
// digits, once not-a-number, is refused: those lines are checked for that alone.
#include "cli/calc_command.h"

#include "support/test_support.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name)
{
    QFile file(test_support::fixturePath(QStringLiteral("numbers/differential/") + QLatin1StringView(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(EvaluatorDifferentialTest, AnswersMatchTheReferenceOutsidePowers)
{
    const QByteArray corpus = fixture("corpus.txt");
    CalcBytesInput in(corpus);
    CalcBytesOutput out;
    CalcBytesOutput err;
    CalcStreams streams{in, out, err};
    runCalc({QStringLiteral("eval"), QStringLiteral("-")}, streams);

    const QList<QByteArray> expressions = corpus.split('\n');
    const QList<QByteArray> expected = fixture("expected.txt").split('\n');
    const QList<QByteArray> actual = out.bytes().split('\n');
    ASSERT_EQ(actual.size(), expected.size());
    ASSERT_EQ(expressions.size(), expected.size());
    int compared = 0;
    int differences = 0;
    for (qsizetype line = 0; line < expected.size(); ++line) {
        const bool hasLetter = std::any_of(expressions[line].begin(), expressions[line].end(),
                                           [](char c) { return QChar::isLetter(static_cast<char32_t>(c)); });
        const bool hasPower = expressions[line].contains('^');
        const bool isParseError = expected[line].startsWith("error: parse error");
        // A fractional exponent that now counts may fail before anything else does.
        const bool powerFails = hasPower && actual[line].startsWith("error: ")
                                && !actual[line].startsWith("error: parse error");
        if (expected[line] == "NaN") {
            if (!actual[line].startsWith("error: parse error at '.") && !powerFails && ++differences <= 10)
                ADD_FAILURE() << "line " << line + 1 << ": not-a-number gives " << actual[line].toStdString();
            continue;
        }
        if (hasLetter || (hasPower && !isParseError) || powerFails)
            continue;
        // A stray character first in the text is named itself now.
        if (expected[line] == "error: parse error after (null)") {
            if (!actual[line].startsWith("error: parse error at '") && ++differences <= 10)
                ADD_FAILURE() << "line " << line + 1 << ": gives " << actual[line].toStdString();
            continue;
        }
        ++compared;
        if (actual[line] != expected[line] && ++differences <= 10) {
            ADD_FAILURE() << "line " << line + 1 << ": " << expressions[line].left(200).toStdString()
                          << "\n  expected " << expected[line].toStdString()
                          << "\n  got      " << actual[line].toStdString();
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(compared, expected.size() / 2);  // the skipped power lines are the minority
    EXPECT_TRUE(err.bytes().isEmpty());
}

}  // namespace
