// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/scale_lookup.h"

#include <QStringList>

#include <functional>

namespace {

// The first item, from start onwards and round again, that fits; -1 for none.
int firstFitting(const QXScaleMenu& menu, int start, const std::function<bool(const QXScaleMenuItem&)>& fits)
{
    const int count = int(menu.size());
    for (int step = 0; step < count; ++step) {
        // Wraps past the end: from start 3 in a menu of 5 the order is 3, 4, 0, 1, 2. A negative
        // start counts as 0, and an empty menu never gets as far as the modulo.
        const int index = (std::max(0, start) + step) % count;
        if (!menu.at(index).isSeparator && fits(menu.at(index)))
            return index;
    }
    return -1;
}

// The only item that fits, or -1 when none or several do.
int onlyFitting(const QXScaleMenu& menu, const std::function<bool(const QXScaleMenuItem&)>& fits)
{
    int found = -1;
    for (int index = 0; index < menu.size(); ++index) {
        if (menu.at(index).isSeparator || !fits(menu.at(index)))
            continue;
        if (found >= 0)
            return -1;
        found = index;
    }
    return found;
}

bool aWordBeginsWith(const QString& name, const QString& typed)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::any_of(words.cbegin(), words.cend(),
                       [&typed](const QString& word) { return word.startsWith(typed, Qt::CaseInsensitive); });
}

}  // namespace

QString scaleSymbolOfTitle(const QString& title)
{
    if (!title.endsWith(QLatin1Char(')')))
        return {};
    // Scans backwards, counting brackets, so that nested ones stay in the symbol: in
    // "(Btu/(lb·°F))" the depth goes 1, 2, 1, 0 and the outer bracket ends the scan. For "pounds
    // (psi)" that is index 7 of 12 characters, and mid(8, 3) gives "psi".
    int depth = 0;
    for (qsizetype i = title.size() - 1; i >= 0; --i) {
        if (title.at(i) == QLatin1Char(')'))
            ++depth;
        else if (title.at(i) == QLatin1Char('(') && --depth == 0)
            return title.mid(i + 1, title.size() - i - 2).trimmed();
    }
    return {};
}

int scaleMenuIndexNamed(const QXScaleMenu& menu, const QString& text)
{
    const QString wanted = text.trimmed();
    // Empty text would equal the empty symbol of every title without closing parentheses.
    if (wanted.isEmpty())
        return -1;
    // The exact pass comes first so that names differing only in case can still be told apart.
    // Text that fits several items exactly fits them again when case is ignored, so it stays
    // ambiguous and gives -1.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const auto names = [&](const QXScaleMenuItem& item) {
            return item.title.compare(wanted, sensitivity) == 0
                   || item.representedObject.compare(wanted, sensitivity) == 0
                   || scaleSymbolOfTitle(item.title).compare(wanted, sensitivity) == 0;
        };
        const int index = onlyFitting(menu, names);
        if (index >= 0)
            return index;
    }
    return -1;
}

int scaleMenuIndexForTyping(const QXScaleMenu& menu, const QString& typed, int start)
{
    // Every string starts with the empty one, so without this check empty typing would pick an
    // item.
    if (typed.isEmpty() || menu.isEmpty())
        return -1;
    // Case counts here, and this pass searches the whole menu before any word is tried: "g" finds
    // a title ending in "(g)" ahead of a nearer one that merely has a word in g.
    const int symbol = firstFitting(menu, start, [&](const QXScaleMenuItem& item) {
        return scaleSymbolOfTitle(item.title) == typed;
    });
    if (symbol >= 0)
        return symbol;
    const int name = firstFitting(menu, start, [&](const QXScaleMenuItem& item) {
        return aWordBeginsWith(item.title, typed);
    });
    if (name >= 0)
        return name;
    // The word pass sees "(psi)" with its bracket, so the beginning of a symbol such as "ps" is
    // matched only here.
    return firstFitting(menu, start, [&](const QXScaleMenuItem& item) {
        return scaleSymbolOfTitle(item.title).startsWith(typed, Qt::CaseInsensitive);
    });
}
