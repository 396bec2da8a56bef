// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bundle.h"
#include "platform/widgets/rich_text.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString baseName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

std::unique_ptr<QTextDocument> readCleanly(const QString& path, QString* fault)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return platform::parseRichText(file.readAll(), fault);
}

// Per paragraph, whether it begins in bold: the headings and paragraphs a translation keeps.
std::vector<bool> shape(const QTextDocument& document)
{
    std::vector<bool> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks.push_back(block.begin() != block.end() && block.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    return blocks;
}

// The descriptions, the welcome text and the handbook pages are shipped in English beside the
// forms and translated as whole files in "<language>.lproj".
QDir shipped()
{
    return QDir(test_support::shippedBundleDirectory());
}

TEST(TranslatedDescriptionsTest, GermanHasEveryDescriptionAndTheBundleFindsIt)
{
    const platform::Bundle german(shipped().path(), {QStringLiteral("de")});
    const QStringList english = shipped().entryList({QStringLiteral("*.rtf")}, QDir::Files);
    ASSERT_FALSE(english.isEmpty());
    for (const QString& file : english)
        EXPECT_TRUE(german.pathForResourceOfType(baseName(file), QStringLiteral("rtf"))
                        .endsWith(QStringLiteral("/de.lproj/") + file)) << file.toStdString();
}

// Every translated file reads without a fault, is no longer the English text, and keeps the
// English file's paragraphs and bold headings.
TEST(TranslatedDescriptionsTest, EveryTranslationReadsAndKeepsTheEnglishLayout)
{
    int translated = 0;
    for (const QString& language : shipped().entryList({QStringLiteral("*.lproj")}, QDir::Dirs)) {
        const QDir folder(shipped().filePath(language));
        for (const QString& file : folder.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
            SCOPED_TRACE((language + QLatin1Char('/') + file).toStdString());
            QString fault;
            const auto document = readCleanly(folder.filePath(file), &fault);
            const auto english = readCleanly(shipped().filePath(file), nullptr);
            ASSERT_TRUE(english) << "no English file of that name";
            ASSERT_TRUE(document);
            EXPECT_EQ(fault, QString());
            EXPECT_NE(document->toPlainText(), english->toPlainText());
            EXPECT_EQ(shape(*document), shape(*english));
            ++translated;
        }
    }
    EXPECT_GT(translated, 0);
}

}  // namespace
