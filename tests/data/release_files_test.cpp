// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file that names the release names the same version as the build.

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString sourceFile(const char* relative)
{
    QFile file(QStringLiteral(QUELLIVAR_SOURCE_DIR "/") + QLatin1StringView(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

TEST(ReleaseFiles, NameTheBuildsVersion)
{
    // The newest release comes first in the AppStream metadata and in the Debian changelog.
    const QRegularExpressionMatch release =
        QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\""))
            .match(sourceFile("data/" QUELLIVAR_APP_ID ".metainfo.xml"));
    ASSERT_TRUE(release.hasMatch());
    EXPECT_EQ(release.captured(1), QStringLiteral(QUELLIVAR_VERSION));

    const QRegularExpressionMatch changelog =
        QRegularExpression(QStringLiteral("^quellivar \\(([^)-]+)(-[^)]*)?\\)")).match(sourceFile("debian/changelog"));
    ASSERT_TRUE(changelog.hasMatch());
    EXPECT_EQ(changelog.captured(1), QStringLiteral(QUELLIVAR_VERSION));
}

// Each data file with figures says where they come from.
TEST(ReleaseFiles, DataFilesNameTheirSources)
{
    const struct {
        const char* file;
        QStringList sources;
    } files[] = {
        {"resources/Conversions.plist", {"SI Brochure", "NIST Special Publication 811", "CODATA 2022"}},
        {"resources/FormulaData.plist", {"CIAAW", "Standard Atomic"}},
        {"resources/Elements.plist", {"IUPAC", "FormulaData.plist"}},
    };
    for (const auto& data : files) {
        const QString text = sourceFile(data.file);
        for (const QString& source : data.sources)
            EXPECT_TRUE(text.contains(source))
                << data.file << ": " << source.toStdString();
    }
}

}  // namespace
