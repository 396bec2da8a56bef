// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bundle_translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <memory>

namespace platform {

BundleTranslator::BundleTranslator(Bundle bundle, QObject* parent) : QTranslator(parent), m_bundle(std::move(bundle)) {}

QString BundleTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !*context || !sourceText || !*sourceText)
        return {};
    const QString text = QString::fromUtf8(sourceText);
    const QString translated = m_bundle.localizedStringForKeyValueTable(text, text, QString::fromUtf8(context));
    // An empty answer lets Qt keep the English text (and any other translator have its say).
    return translated == text ? QString() : translated;
}

QTranslator* installQtTranslations(const QLocale& locale, QObject* parent)
{
    auto translator = std::make_unique<QTranslator>(parent);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

}  // namespace platform
