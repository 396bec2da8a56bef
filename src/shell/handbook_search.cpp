// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/handbook_search.h"

#include <algorithm>

namespace {

// The typed text at the start of a word; as a whole word when nothing word-like follows it.
QRegularExpression pattern(const QString& wanted, bool wholeWord)
{
    // Escaping makes typed punctuation literal, so "C(s)" looks for those four characters and not
    // for a group.
    const QString word = QRegularExpression::escape(wanted.trimmed());
    // Lookarounds are used because \b needs a word character on one side: "(aq)" after a space
    // would fail it. Unicode properties let \w cover Greek and accented letters too.
    return QRegularExpression(QStringLiteral("(?<![\\w])") + word + (wholeWord ? QStringLiteral("(?![\\w])") : QString()),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

qsizetype countMatches(const QString& text, const QRegularExpression& expression)
{
    qsizetype count = 0;
    for (auto it = expression.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

}  // namespace

QRegularExpression handbookWordStartPattern(const QString& wanted)
{
    return pattern(wanted, false);
}

QXHandbookMatch handbookPageMatch(const QXHandbookSearchPage& page, const QString& wanted)
{
    // Blank input returns here because its pattern would be a bare lookbehind; one rank for every
    // page keeps their order.
    if (wanted.trimmed().isEmpty())
        return QXHandbookMatch::Title;
    const QRegularExpression start = pattern(wanted, false);
    if (page.title.contains(start))
        return QXHandbookMatch::Title;
    // Tested before the looser pattern, which every whole word also satisfies.
    if (page.text.contains(pattern(wanted, true)))
        return QXHandbookMatch::WholeWord;
    return page.text.contains(start) ? QXHandbookMatch::WordStart : QXHandbookMatch::None;
}

QList<int> rankedHandbookPages(const QList<QXHandbookSearchPage>& pages, const QString& wanted)
{
    struct Ranked {
        int index;
        QXHandbookMatch match;
        qsizetype wholeWords;
    };
    const QRegularExpression whole = pattern(wanted, true);
    std::vector<Ranked> ranked;
    for (int i = 0; i < int(pages.size()); ++i) {
        const QXHandbookMatch match = handbookPageMatch(pages[i], wanted);
        if (match == QXHandbookMatch::None)
            continue;
        // Pages of the other ranks tie at 0, so the stable sort leaves them in page order.
        ranked.push_back({i, match, match == QXHandbookMatch::WholeWord ? countMatches(pages[i].text, whole) : 0});
    }
    // Enumerator order is the ranking, so Title must stay first. Pages 0 to 2 with WholeWord
    // twice, Title, and WholeWord five times come out as 1, 2, 0.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.match != b.match ? a.match < b.match : a.wholeWords > b.wholeWords;
    });
    QList<int> indexes;
    for (const Ranked& r : ranked)
        indexes.append(r.index);
    return indexes;
}
