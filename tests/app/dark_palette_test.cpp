// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark palette every window stays readable: each text a window draws stands out from the
// ground it is drawn on by at least 4.5:1, the periodic table's symbols, numbers and labels too.
#include "composed_program.h"
#include "form_blocks/chem_tool.h"
#include "form_blocks/tool_registry.h"
#include "periodic/color_science.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "platform/property_list.h"
#include "shell/tool_catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Judges readability from rendered pixels instead of palette roles, so colours set by a widget's
// own painting count as well. The fixture installs this palette for the whole application before a
// test composes the program. Windows and tool forms then go through expectReadableText, which
// takes one picture and measures the rectangle of each text control in it; the periodic table test
// measures halves of cells instead. Both rely on textContrastIn, which finds the ground colour by
// counting pixels and compares the other colours with it.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    // Several windows are open at once and at most one is active, so both groups get the same
    // colours and the result does not depend on focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        // 0xee on the 0x2b window comes to about 12:1 by relative luminance, while black text left
        // on that ground would reach only about 1.5:1 and fail.
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::ToolTipBase, window);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
        palette.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        palette.setColor(group, QPalette::Midlight, QColor(0x40, 0x40, 0x40));
        palette.setColor(group, QPalette::Mid, QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::Dark, QColor(0x18, 0x18, 0x18));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    // Only the text roles differ for disabled controls, which expectReadableText leaves out of its
    // check.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// Scales 8-bit channels to the 0 to 1 range, for example 0x2b = 43 to about 0.169. Alpha is fixed
// at 1 because the pictures are opaque.
QXRgbColor rgbOf(QRgb pixel)
{
    return {qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0, 1.0};
}

// The contrast of the most distinct pixel of a region with the region's ground (its commonest
// colour): the text's own colour where a glyph's stem covers whole pixels.
double textContrastIn(const QImage& image, const QRect& region)
{
    QHash<QRgb, int> counts;
    // Clipped because a control may reach past the picture, where pixel() has no valid value. A
    // region wholly outside leaves nothing to count and yields 1.0, which fails the minimum.
    const QRect area = region & image.rect();
    // The bounds are inclusive, as QRect::bottom() is top + height - 1. Forcing the alpha bits
    // gives equal colours a single key.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb ground = 0;
    // Starts below any count, so the first colour is taken; on a tie the one met first in the
    // hash's unspecified order stays.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), ground = it.key();
    // 1.0 is a colour's ratio with itself, so a region of one colour scores 1.0. With 0xee text on
    // 0x2b, the greys of smoothed glyph edges lie in between and the full text colour sets the
    // maximum.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(rgbOf(ground), rgbOf(it.key())));
    return best;
}

// A picture of the widget at twice its size, so that a glyph's thinnest stem covers whole pixels.
QImage picture(QWidget* widget)
{
    QImage image(widget->size() * 2, QImage::Format_RGB32);
    // Has to be set before rendering: the widget then paints in its own coordinates at double
    // scale, a 100 by 40 widget filling 200 by 80 pixels.
    image.setDevicePixelRatio(2.0);
    // A new QImage holds uninitialised memory. The fill makes it defined, and magenta shows up
    // wherever the widget paints nothing.
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// Every enabled, visible control with text in the window, checked in a picture of the window.
void expectReadableText(QWidget* window, const char* name)
{
    SCOPED_TRACE(name);
    const QImage image = picture(window);
    int checked = 0;
    const qreal ratio = image.devicePixelRatio();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo also rules out children of a hidden ancestor, such as a page that is not in
        // front, which the picture does not show.
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        // Stays empty for kinds of widget not listed here, and those are then skipped like blank
        // controls.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* field = qobject_cast<QLineEdit*>(widget))
            text = field->text();
        else if (auto* edit = qobject_cast<QTextEdit*>(widget))
            text = edit->toPlainText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            text = plain->toPlainText();
        if (text.trimmed().isEmpty())
            continue;
        // Maps the control into window coordinates, then into image pixels: one at (10, 20) of
        // size 100 by 30 becomes (20, 40) with 200 by 60.
        const QRect rect(widget->mapTo(window, QPoint(0, 0)) * ratio, widget->size() * ratio);
        ++checked;
        EXPECT_GE(textContrastIn(image, rect), QXMinimumTextContrast)
            << widget->metaObject()->className() << " " << widget->objectName().toStdString() << ": "
            << text.toStdString();
    }
    // Without this, a window in which no text was found would pass with nothing measured.
    EXPECT_GT(checked, 0);
}

// The application palette is shared by the whole process, so it is saved and put back for later
// tests. Each test body creates and destroys its program between SetUp and TearDown, so the
// widgets live entirely under the dark palette.
class DarkPaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override { QApplication::setPalette(saved); }
    QPalette saved;
};

TEST_F(DarkPaletteTest, EveryWindowsTextIsReadable)
{
    ComposedProgram composed(QStringLiteral("quellivar-dark-palette-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;
    program.delegate.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.delegate.window));
    expectReadableText(program.delegate.window, "main window");

    // The forms load only when their actions run, so all four are opened before their windows are
    // measured. Overlap on screen does not matter, since each window is rendered into its own
    // image.
    for (const char* action : {"preferencesAction", "molarMassAction", "showPeriodicTableAction", "helpAction"}) {
        auto* item = program.delegate.window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(item) << action;
        item->trigger();
    }
    expectReadableText(program.preferences.window(), "preferences");
    expectReadableText(program.molarMass.window(), "molar mass");
    expectReadableText(program.handbook.window(), "handbook");
    expectReadableText(program.periodicTable.window, "periodic table");

    // Every tool's form, as the main window shows it.
    const QList<QXCategoryEntry> catalogue = parseToolCatalogue(platform::readPropertyList(
        composed.bundle.pathForResourceOfType(QStringLiteral("Tools"), QStringLiteral("plist"))));
    for (const QXCategoryEntry& category : catalogue) {
        for (const QXToolEntry& entry : category.tools) {
            // The tool is destroyed at the end of each round, so its view is used only inside the
            // loop body.
            std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(entry.className, entry.nibName, platform::Bundle::mainBundle());
            ASSERT_TRUE(tool && tool->toolView()) << entry.className.toStdString();
            QWidget* view = tool->toolView();
            view->setPalette(QApplication::palette());
            view->show();
            // The temporary byte array lives until the call returns, which keeps the name valid
            // for the trace inside.
            expectReadableText(view, entry.className.toLatin1().constData());
        }
    }
}

TEST_F(DarkPaletteTest, ThePeriodicTablesSymbolsNumbersAndLabelsReadOnEveryTable)
{
    ComposedProgram composed(QStringLiteral("quellivar-dark-periodic-test"));
    ASSERT_TRUE(composed.loaded);
    QXPeriodicTableWindowController& controller = composed.program.periodicTable;
    controller.showWindow(nullptr);
    // A fixed size, set before the wait, gives the cells the same room on each run.
    controller.window->resize(1200, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window));
    QXPeriodicTableMatrix* matrix = controller.periodicTableMatrix;
    // The README's dark screenshot: QUELLIVAR_DARK_SCREENSHOT=docs/periodic-table-dark.png.
    if (const QString path = qEnvironmentVariable("QUELLIVAR_DARK_SCREENSHOT"); !path.isEmpty())
        controller.window->grab().save(path);
    for (int table = 0; table < controller.tableMenu->count(); ++table) {
        controller.tableMenu->setCurrentIndex(table);
        // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so it is
        // emitted by hand to make the controller switch tables.
        Q_EMIT controller.tableMenu->activated(table);
        SCOPED_TRACE(controller.tableMenu->currentText().toStdString());
        // Taken anew for each table, because the choice changes what the cells draw.
        const QImage image = picture(matrix);
        const qreal ratio = image.devicePixelRatio();
        for (int row = 0; row < matrix->numberOfRows(); ++row) {
            for (int column = 0; column < matrix->numberOfColumns(); ++column) {
                const QXPeriodicTableButtonCell* c = matrix->cellAtRowColumn(row, column);
                // The number's line and the symbol's line, each apart, inside the cell's border.
                const QRectF frame = matrix->cellFrameAtRowColumn(row, column).adjusted(2, 2, -2, -2);
                // For a 60 by 40 cell at the origin the inset frame is 56 by 36 at (2, 2). Its
                // halves start at y = 2 and y = 20, each 18 high, and scale to 112 by 36 pixels at
                // (4, 4) and (4, 40).
                const QRect top(QPointF(frame.left(), frame.top()).toPoint() * ratio,
                                QSizeF(frame.width(), frame.height() / 2.0).toSize() * ratio);
                const QRect bottom(QPointF(frame.left(), frame.center().y()).toPoint() * ratio,
                                   QSizeF(frame.width(), frame.height() / 2.0).toSize() * ratio);
                // A period number's or a group label's position, or an element's cell.
                bool labelled = column == 0 && row >= 1 && row <= 7;
                for (const QXFamilyLabel& label : matrix->familyLabels())
                    labelled = labelled || (label.row == row && label.column == column);
                // Positions with neither an element nor a label have no text to measure and would
                // score close to 1.
                if (c->tag() == 0 && !labelled)
                    continue;
                // A label is one text that may cross the middle, so both halves are joined for it.
                // An element's halves are measured apart, so that a readable number cannot cover
                // for an unreadable symbol.
                EXPECT_GE(textContrastIn(image, labelled ? top | bottom : top), QXMinimumTextContrast)
                    << "row " << row << ", column " << column;
                if (!labelled) {
                    EXPECT_GE(textContrastIn(image, bottom), QXMinimumTextContrast) << c->symbolText().toStdString();
                }
            }
        }
    }
}

}  // namespace
