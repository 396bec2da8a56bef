// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box names the version, the licence, the home page and every source of the data.

#include "shell/about_text.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutText, NamesVersionLicenceHomePageAndDataSources)
{
    const QString text = quellivarAboutText(QStringLiteral("9.8.7"));
    for (const char* part : {"Quellivar 9.8.7", "GPL-3.0-or-later", "https://quellivar.org", "CIAAW",
                             "SI Brochure", "NIST Special Publication 811", "CODATA 2022",
                             "Blue Obelisk Data Repository"})
        EXPECT_TRUE(text.contains(QLatin1StringView(part))) << part;
}

}  // namespace
