// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about_text.h"

#include <QCoreApplication>

// Builds the About box's rich text by looking up one literal in Qt's translations and then putting
// the version in place of %1.
QString quellivarAboutText(const QString& version)
{
    // The adjacent literals join into one source string, which together with the context "About"
    // is the lookup key: after any change of wording, existing translations no longer match. The
    // version goes in after the lookup, so a translation has to keep %1.
    return QCoreApplication::translate(
               "About",
               "<h3>Quellivar %1</h3>"
               "<p>A chemistry toolbox: unit conversions, gas laws, solutions, heat and equilibrium "
               "calculators that accept arithmetic in every number field, a periodic table and a "
               "molar mass calculator.</p>"
               "<p>Free software under the GNU General Public License, version 3 or later "
               "(GPL-3.0-or-later). It comes with no warranty.</p>"
               "<p>Home page: <a href=\"https://quellivar.org\">quellivar.org</a></p>"
               "<p>Data: atomic weights from the IUPAC Commission on Isotopic Abundances and Atomic "
               "Weights (CIAAW), standard atomic weights 2021 with the 2024 revisions; units from the "
               "SI Brochure, NIST Special Publication 811 and CODATA 2022; element names, categories "
               "and properties from IUPAC, the CRC Handbook and the Blue Obelisk Data Repository.</p>")
        .arg(version);
}
