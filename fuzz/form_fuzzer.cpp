// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the form reader, as a damaged .ui file would reach it: any input gives
// a form or the reason it was refused, never a crash.
#include "platform/widgets/form_reader.h"

#include <QApplication>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Forms make widgets, which need an application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // Qt's form loader reports what it cannot build on the warning channel: thousands of lines.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::ReadForm form = platform::readForm(bytes);
    if (!form.topLevel == form.error.isEmpty())
        std::abort();  // a form, or why there is none
    return 0;
}
