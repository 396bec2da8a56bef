// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box as a reader sees it: the text rendered, its link, and its translation.

#include "shell/about_text.h"

#include "support/test_support.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The targets of the links in the rendered text, in order.
QStringList linksOf(const QTextDocument& document)
{
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && (links.isEmpty() || links.last() != href))
                links.append(href);
        }
    }
    return links;
}

TEST(AboutText, RendersTheVersionHeadingTheHomePageLinkAndTheSources)
{
    QTextDocument document;
    document.setHtml(quellivarAboutText(QStringLiteral("9.8.7")));
    const QString shown = document.toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Quellivar 9.8.7\n"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u'<') || shown.contains(QStringLiteral("%1"))) << "markup or a placeholder shows";
    EXPECT_EQ(linksOf(document), QStringList{QStringLiteral("https://quellivar.org")});
    // The licence, and every source the data carry over from, are named where the reader sees them.
    for (const char* part : {"GPL-3.0-or-later", "CIAAW", "SI Brochure", "NIST Special Publication 811",
                             "CODATA 2022", "Blue Obelisk Data Repository"})
        EXPECT_TRUE(shown.contains(QLatin1StringView(part))) << part;
}

TEST(AboutText, IsTranslatedWholeWithTheVersionPutIn)
{
    const test_support::PseudoTranslation translation;
    const QString text = quellivarAboutText(QStringLiteral("9.8.7"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[[")) && text.endsWith(QStringLiteral("]]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Quellivar 9.8.7")));
}

}  // namespace
