// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace platform {

// The settings file's text: "[section]" headings over "key=value" lines, as Qt's INI files
// write them, with every value in a plain textual form. A value is text, a list of texts
// ("a, b, c", quoted where an item needs it) or nothing (an empty list); numbers and booleans are
// written as their text and read back in the type the program asks for. Values Qt wrote in its
// own encodings are not decoded, except the byte arrays older versions stored (the window's
// place), which are read once.
struct SettingsText {
    QSettings::SettingsMap values;
    // Why the text cannot be read as a whole ("line 3 is neither a [section] heading nor a
    // key=value line"); empty when it can.
    QString fault;
    // Values refused one by one, each costing only its key: "the setting K holds @Variant(…), ...".
    QStringList refusedValues;
};

SettingsText parseSettingsText(const QByteArray& data);
QByteArray settingsTextFor(const QSettings::SettingsMap& values);

// The QSettings format over these two (files ending in .conf), registered once.
QSettings::Format settingsTextFormat();

}  // namespace platform
