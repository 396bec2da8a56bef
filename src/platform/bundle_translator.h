// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"

#include <QLocale>
#include <QTranslator>

namespace platform {

// The program's one translator: a text of context C (the class of a tr() call, the <class> of a
// form) is looked up, with its English text as the key, in the bundle's string table named C
// ("<lang>.lproj/C.strings"), in the bundle's lookup order; a text no table has stays English.
// Installed once, in main(), so tr(), the forms' texts and the string tables speak one language.
class BundleTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit BundleTranslator(Bundle bundle, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    Bundle m_bundle;
};

// Qt's own texts (the buttons of its dialogs, the shortcut names) in the language of locale, from
// the translations Qt installs (QLibraryInfo's TranslationsPath); a language Qt has none for stays
// English. Installs the translator, owned by parent, and returns it; nullptr when none was found.
QTranslator* installQtTranslations(const QLocale& locale, QObject* parent);

}  // namespace platform
