// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/element_properties.h"
#include "periodic/temperature_scale.h"
#include "platform/bundle.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// One line of an element's data sheet. A row without a key is a blank line between sections.
struct QXElementSheetRow {
    QString key;    // stable name, used by the JSON form: "meltingPoint"
    QString label;  // "melting point"
    QString value;  // as shown: "1811 K", "≈ 1100 K", "[98]", "—" for no value
    std::optional<double> number;  // the figure itself (temperatures in kelvin), when there is one
    QString unit;                  // of number: "K", "eV", "Å"; empty for none
    bool estimate = false;
};

// What the information panel, the clipboard and "quellivar-calc element" show of an element. Its
// labels and words are in the user's language (English where no translator is installed, as in
// quellivar-calc); the keys are not translated.
struct QXElementSheet {
    QString title;  // "Iron (Fe)"
    QList<QXElementSheetRow> rows;

    const QXElementSheetRow* row(const QString& key) const;
    // "label: value" lines, each ending in a line break; blank rows give empty lines.
    QString text() const;
    // The same as a two-column HTML table for the panel.
    QString html() const;
    // {"key": {"label", "value", "number", "unit", "estimate"}, ...} plus "title".
    QJsonObject json() const;

    Q_DECLARE_TR_FUNCTIONS(QXElementSheet)
};

// The text shown for a missing value.
inline constexpr const char16_t* QXNoValueText = u"—";

// The sheet of an element record of "Elements" with the repository's properties of that element
// (none when the repository lacks it), temperatures in scale. Term names come from the string
// table "LegendsPlist"; the atomic weight is the bundle's "FormulaData" one with the digits it is
// written with ("127.60"), else the record's own: a whole number is the mass number of the
// longest-lived isotope and shows in brackets ("[98]").
// Its figures are written in format.
QXElementSheet elementSheet(const QVariantMap& record, const QXElementProperties* properties,
                            bool propertiesAvailable, const platform::Bundle& bundle, const QXTemperatureScale& scale,
                            QXNumberFormat format = QXNumberFormat::point());

// The sheet with the installed repository's data, the user's chosen temperature scale and the
// display's number format.
QXElementSheet installedElementSheet(const QVariantMap& record, const platform::Bundle& bundle);

// The atomic weight as the sheet shows it: "55.845", "[98]" for a mass number, empty for none. A
// text keeps its digits as written ("127.60"); a number shows its shortest form. In format.
QString atomicWeightText(const QVariant& mass, QXNumberFormat format = QXNumberFormat::point());

// The record's atomic weight as the sheet shows it: with the digits "FormulaData" writes it with
// when the bundle's table has the element, else from the record.
QString elementAtomicWeightText(const QVariantMap& record, const platform::Bundle& bundle,
                                QXNumberFormat format = QXNumberFormat::point());

// "Ar 3d6 4s2" as "[Ar] 3d⁶ 4s²".
QString electronConfigurationText(const QString& configuration);
