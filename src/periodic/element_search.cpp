// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/element_search.h"

// Filters element records by the start of their names, symbol or number. The controller rebuilds
// its arranged list from the stored content whenever the content or the search text changes, so
// readers find it ready.
bool elementMatchesSearchText(const QVariantMap& record, const QString& searchText)
{
    const QString text = searchText.trimmed();
    if (text.isEmpty())
        return true;
    for (const char* key : {"elementName", "elementSymbol", "elementNumber"}) {
        // "fe" finds iron by its symbol, and "2" finds 2 and 20 to 29.
        if (record.value(QLatin1String(key)).toString().startsWith(text, Qt::CaseInsensitive))
            return true;
    }
    // US and older spellings: aluminum, cesium, sulphur.
    for (const QVariant& name : record.value(QStringLiteral("elementOtherNames")).toList()) {
        if (name.toString().startsWith(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void QXElementsArrayController::setContent(const QVariantList& records)
{
    m_content = records;
    rearrange();
}

void QXElementsArrayController::setSearchText(const QString& text)
{
    // Compared untrimmed, so an added space still rebuilds the list, with the same result.
    if (text == m_searchText)
        return;
    m_searchText = text;
    rearrange();
}

void QXElementsArrayController::rearrange()
{
    m_arranged.clear();
    for (const QVariant& record : m_content) {
        if (elementMatchesSearchText(record.toMap(), m_searchText))
            m_arranged.append(record);
    }
}
