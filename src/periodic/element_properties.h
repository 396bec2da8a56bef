// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// One element's properties from the Blue Obelisk Data Repository (elements.xml); a figure the
// file does not give is none. Its masses are never read: atomic weights are the program's own.
struct QXElementProperties {
    int atomicNumber = 0;
    QString electronConfiguration;             // as the file writes it: "Ar 3d6 4s2"
    std::optional<double> electronegativity;   // Pauling scale
    std::optional<double> ionizationEnergy;    // first ionisation energy, eV
    std::optional<double> electronAffinity;    // eV
    std::optional<double> covalentRadius;      // Å
    std::optional<double> vanDerWaalsRadius;   // Å
    std::optional<double> meltingPoint;        // K
    std::optional<double> boilingPoint;        // K
    std::optional<int> discoveryYear;          // 0: known since antiquity
    QStringList discoveryCountries;            // two-letter codes
    QStringList discoverers;
    QString nameOrigin;
};

// No weighable amount of the elements from fermium on has ever been made: their bulk figures
// (melting and boiling points, radii, electronegativity) are estimates.
bool elementFiguresAreEstimates(int atomicNumber);

// The elements of one elements.xml file by atomic number.
class QXElementPropertiesTable {
public:
    QXElementPropertiesTable() = default;

    // Reads the file with QXmlStreamReader. A missing file, or one that is not the repository's
    // element list, logs one line naming the file, the fault and what the program does instead;
    // the elements read before a fault are kept.
    static QXElementPropertiesTable fromFile(const QString& path);
    // The installed repository's file, read once on first use (from any thread).
    static const QXElementPropertiesTable& sharedTable();
    static QString installedPath();

    // The element's properties, or nullptr when the file has none for it.
    const QXElementProperties* propertiesOfElement(int atomicNumber) const;
    bool isEmpty() const { return m_elements.isEmpty(); }
    qsizetype count() const { return m_elements.size(); }

private:
    QHash<int, QXElementProperties> m_elements;
};
