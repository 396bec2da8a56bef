// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_support.h"

#include "platform/bundle.h"
#include "platform/bundle_translator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QThread>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace test_support {

namespace {
// Helpers for tests of Qt code: they name table rows, find fixtures, swap translations, record log
// messages, measure clipped texts, compare numbers and run the event loop. The translation and log
// classes change state of the whole process in their constructors and change it again in their
// destructors, so objects that overlap should end in the reverse order of their making. Recorded
// messages go from collectMessage() into g_messages, which LogCapture clears and reads; g_logMutex
// guards each access, as a message can come from another thread.
QMutex g_logMutex;
QStringList g_messages;

// Qt takes a plain function pointer as its handler, so the list has to be reachable without an
// object. The message type and context are dropped.
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&g_logMutex);
    g_messages.append(message);
}
}  // namespace

// Builds the name one code point at a time: "x^-2" becomes "xPowMinus2".
std::string rowName(const QString& text)
{
    constexpr qsizetype kLongest = 48;
    std::string name;
    for (const char32_t character : text.left(kLongest).toUcs4()) {
        // The range test comes first because isalnum() is undefined for values beyond unsigned
        // char.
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
        // At least four hex digits: "é" becomes "U00E9". An underscore becomes "U005F", which
        // keeps it apart from a space.
        default: name += QStringLiteral("U%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper().toStdString();
        }
    }
    if (name.empty())
        return "Empty";
    // Lengths count UTF-16 units: a text of 60 ends in "_Length60".
    if (text.size() > kLongest)
        name += "_Length" + std::to_string(text.size());
    return name;
}

QString fixturePath(const QString& relative)
{
    // The macro must be a string literal, as it is joined to the "/" at compile time.
    return QStringLiteral(QUELLIVAR_FIXTURES_DIR "/") + relative;
}

QString shippedBundleDirectory()
{
    return QStringLiteral(QUELLIVAR_SHIPPED_BUNDLE_DIR);
}

ShippedTranslation::ShippedTranslation(const QString& language)
{
    const platform::Bundle bundle(shippedBundleDirectory(), {language});
    // Set before the translator goes in, because installing one sends a LanguageChange event and
    // whoever handles it may read the main bundle.
    platform::Bundle::setMainBundle(bundle);
    m_translator = new platform::BundleTranslator(bundle);
    QCoreApplication::installTranslator(m_translator);
}

ShippedTranslation::~ShippedTranslation()
{
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
    // Goes back to English, not to the bundle that was main before, so nesting two of these does
    // not bring back the outer language.
    platform::Bundle::setMainBundle(platform::Bundle(shippedBundleDirectory(), {QStringLiteral("en")}));
}

// Visits all descendants of the window, but not the window itself, and compares the width each
// text needs with the width it has. The layout must be done by then, since the current widths are
// read. The order of the casts matters: QPushButton is a QAbstractButton and has to be tried
// first.
QStringList clippedTexts(const QWidget& window)
{
    QStringList clipped;
    const auto note = [&clipped](const QWidget& widget, const QString& text, int needs, int has) {
        // An exact fit passes.
        if (needs > has)
            clipped << QStringLiteral("%1 “%2” needs %3, has %4")
                           .arg(QString::fromUtf8(widget.metaObject()->className()), text)
                           .arg(needs)
                           .arg(has);
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->wordWrap() && !label->text().isEmpty())
                note(*label, label->text(), label->minimumSizeHint().width(), label->width());
        } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
            // A push button's size hint has its style's least width, more than a "+" needs.
            if (!push->text().isEmpty()) {
                // The margin, like the header's further down, is needed on both sides of the text.
                const int margins = 2 * push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
                const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
                // The "&" that marks a shortcut is not drawn, so "&Save" is measured as "Save".
                const int text = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(QLatin1Char('&')));
                // The smaller need counts. With a text of 10, margins of 12 and a size hint of 80,
                // the button needs 22, so one 30 wide passes.
                note(*push, push->text(), std::min(push->sizeHint().width(), text + icon + margins), push->width());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!button->text().isEmpty())
                note(*button, button->text(), button->minimumSizeHint().width(), button->width());
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            // A search field's hint is its label until something is typed.
            if (line->text().isEmpty() && !line->placeholderText().isEmpty()) {
                QStyleOptionFrame option;
                option.initFrom(line);
                // The style's contents rectangle is used instead of the widget's width, since
                // frame and padding take part of that.
                const QRect room = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
                note(*line, line->placeholderText(), line->fontMetrics().horizontalAdvance(line->placeholderText()) + 4,
                     room.width());
            }
        } else if (const auto* popUp = qobject_cast<const QComboBox*>(widget)) {
            // A closed pop-up shows the title of its choice in its text room (a scale pop-up cuts
            // off a longer choice symbol first, but the one a form starts with must fit).
            const QString title = popUp->currentText();
            // An editable pop-up shows its text in a line edit, which the loop meets as a widget
            // of its own.
            if (popUp->isEditable() || title.isEmpty())
                continue;
            // The style works out the text room from this option, so the frame and icon size are
            // copied from the pop-up; initFrom() fills in only what all widgets share.
            QStyleOptionComboBox option;
            option.initFrom(popUp);
            option.frame = popUp->hasFrame();
            option.iconSize = popUp->iconSize();
            const QRect room =
                popUp->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popUp);
            const QIcon icon = popUp->itemIcon(popUp->currentIndex());
            note(*popUp, title,
                 popUp->fontMetrics().horizontalAdvance(title) + (icon.isNull() ? 0 : popUp->iconSize().width() + 4),
                 room.width());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            note(*box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            // Without a model there are no titles to ask for.
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // These are logical indexes, which the hidden test, the title and the size all take,
            // so columns the user has moved still match.
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                note(*header, title, header->fontMetrics().horizontalAdvance(title) + margin,
                     header->sectionSize(section));
            }
        }
    }
    return clipped;
}

class PseudoTranslation::Translator : public QTranslator {
public:
    // Marks the source text whatever its context or plural count. A null string tells Qt that this
    // translator has no answer, which is right for an empty source.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return sourceText && *sourceText ? marked(QString::fromUtf8(sourceText)) : QString();
    }
    // A QTranslator that has loaded no file calls itself empty; this one makes its texts without a
    // file.
    bool isEmpty() const override { return false; }
};

PseudoTranslation::PseudoTranslation() : m_translator(new Translator)
{
    QCoreApplication::installTranslator(m_translator);
}

PseudoTranslation::~PseudoTranslation()
{
    // Taken out before it is deleted, so that no lookup can reach a dead translator.
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

// Used by the translator itself, so what a test expects and what it gets have the same form.
QString PseudoTranslation::marked(const QString& text)
{
    return QStringLiteral("[[") + text + QStringLiteral("]]");
}

LogCapture::LogCapture()
{
    {
        // Cleared before the handler goes in, so no message of this capture is lost. The list is
        // shared: a second capture made meanwhile empties it for both.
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
    // Returns a copy made under the lock; messages that arrive later do not change it.
    QMutexLocker lock(&g_logMutex);
    return g_messages;
}

bool LogCapture::contains(const QString& message) const
{
    // Compares whole messages: "disk full" is not found in "error: disk full".
    return messages().contains(message);
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // An existing file is emptied on opening, and a missing folder makes opening fail. Comparing
    // the count turns a short write into false.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

::testing::AssertionResult sameValue(double expected, double actual)
{
    // Not-a-number and infinity go first because arithmetic on them gives no usable difference. An
    // expected 1e6 allows 1e-6 either way; an expected 0.001 still allows 1e-12. An actual NaN
    // against a finite value fails the comparison.
    const bool same = std::isnan(expected) ? std::isnan(actual)
                      : std::isinf(expected) ? expected == actual
                                             : std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

// The predicate is tested before the clock, so one that already holds succeeds even with a timeout
// of 0.
bool processEventsUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The short sleep keeps the loop from using a full core while no events are pending.
        QThread::msleep(1);
    }
    return true;
}

}  // namespace test_support
