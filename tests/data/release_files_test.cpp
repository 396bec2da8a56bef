// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file that names the release names the same version as the build.

#include <QFile>
#include <QRegularExpression>
#include <QSet>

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

// The Debian package builds from the same packages as the README's commands: whatever
// scripts/packages.txt adds for the build, the tests or the programs, debian/control names too
// (a package missing there breaks only the package build, much later).
TEST(ReleaseFiles, PackageBuildNeedsWhatTheSetupListInstalls)
{
    QSet<QString> listed;
    for (const QString& line : sourceFile("scripts/packages.txt").split(u'\n')) {
        const QString name = line.section(u'#', 0, 0).trimmed();
        if (!name.isEmpty())
            listed.insert(name);
    }
    const QString control = sourceFile("debian/control");
    QSet<QString> named;
    // Build-Depends and the binary package's Depends: "name", "name (>= 1)", "name <!nocheck>".
    static const QRegularExpression field(QStringLiteral("^(Build-Depends|Depends):(.*(?:\n[ \t].*)*)"),
                                          QRegularExpression::MultilineOption);
    for (auto fields = field.globalMatch(control); fields.hasNext();) {
        for (const QString& entry : fields.next().captured(2).split(u',')) {
            const QString name = entry.trimmed().section(u' ', 0, 0);
            if (!name.isEmpty())
                named.insert(name);
        }
    }
    // Implied by every Debian build, or used only by the benchmarks the package leaves out.
    const QSet<QString> notForThePackage{QStringLiteral("build-essential"), QStringLiteral("libbenchmark-dev"),
                                         QStringLiteral("libxcb1-dev")};
    for (const QString& package : listed)
        EXPECT_TRUE(named.contains(package) || notForThePackage.contains(package))
            << package.toStdString() << " is in scripts/packages.txt but not in debian/control";
    EXPECT_TRUE(named.contains(QStringLiteral("qt6-qpa-plugins")));
}

}  // namespace
