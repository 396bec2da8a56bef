// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// One page of the handbook as the search sees it.
struct QXHandbookSearchPage {
    QString title;
    QString text;
};

// How well a page matches what was typed: in its title, as a whole word of its text, or only
// as the start of a longer word of its text. A match never starts inside a word, so "ph" finds
// "pH" and "phase" but neither "graph" nor "alpha"; case is ignored.
enum class QXHandbookMatch { Title, WholeWord, WordStart, None };

QXHandbookMatch handbookPageMatch(const QXHandbookSearchPage& page, const QString& wanted);

// The indexes of the pages that match, best first: title matches, then whole-word matches (the
// page that uses the word most often first), then word starts; pages that match equally well
// keep their order. An empty text (after trimming) matches every page in order.
QList<int> rankedHandbookPages(const QList<QXHandbookSearchPage>& pages, const QString& wanted);

// What a match looks like in a page's text: the typed text at the start of a word, ignoring case.
QRegularExpression handbookWordStartPattern(const QString& wanted);
