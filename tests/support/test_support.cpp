// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace test_support {

namespace {
QMutex g_logMutex;
QStringList g_messages;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&g_logMutex);
    g_messages.append(message);
}
}  // namespace

std::string rowName(const QString& text)
{
    constexpr qsizetype kLongest = 48;
    std::string name;
    for (const char32_t character : text.left(kLongest).toUcs4()) {
        const bool asciiLetterOrDigit = character < 0x80 && std::isalnum(static_cast<int>(character));
        if (asciiLetterOrDigit) {
            name += static_cast<char>(character);
            continue;
        }
        switch (character) {
        case U'+': name += "Plus"; break;
        case U'-': name += "Minus"; break;
        case U'*': name += "Times"; break;
        case U'/': name += "Over"; break;
        case U'^': name += "Pow"; break;
        case U'(': name += "Open"; break;
        case U')': name += "Close"; break;
        case U'[': name += "OpenSquare"; break;
        case U']': name += "CloseSquare"; break;
        case U'.': name += "Dot"; break;
        case U',': name += "Comma"; break;
        case U'%': name += "Percent"; break;
        case U'#': name += "Hash"; break;
        case U'|': name += "Bar"; break;
        case U' ': name += "_"; break;
        case U'\t': name += "Tab"; break;
        case U'\n': name += "Newline"; break;
        case U'\r': name += "Return"; break;
        default: name += QStringLiteral("U%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper().toStdString();
        }
    }
    if (name.empty())
        return "Empty";
    if (text.size() > kLongest)
        name += "_Length" + std::to_string(text.size());
    return name;
}

QString fixturePath(const QString& relative)
{
    return QStringLiteral(QUELLIVAR_FIXTURES_DIR "/") + relative;
}

QString shippedBundleDirectory()
{
    return QStringLiteral(QUELLIVAR_SHIPPED_BUNDLE_DIR);
}

class PseudoTranslation::Translator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return sourceText && *sourceText ? marked(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }
};

PseudoTranslation::PseudoTranslation() : m_translator(new Translator)
{
    QCoreApplication::installTranslator(m_translator);
}

PseudoTranslation::~PseudoTranslation()
{
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString PseudoTranslation::marked(const QString& text)
{
    return QStringLiteral("[[") + text + QStringLiteral("]]");
}

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&g_logMutex);
        g_messages.clear();
    }
    m_previous = qInstallMessageHandler(collectMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&g_logMutex);
    return g_messages;
}

bool LogCapture::contains(const QString& message) const
{
    return messages().contains(message);
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

::testing::AssertionResult sameValue(double expected, double actual)
{
    const bool same = std::isnan(expected) ? std::isnan(actual)
                      : std::isinf(expected) ? expected == actual
                                             : std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

bool processEventsUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace test_support
