// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic_window_fixture.h"

#include "numbers/expression_formatter.h"
#include "periodic/property_maps.h"
#include "periodic/state_of_matter.h"
#include "periodic/widgets/decimal_spin_box.h"
#include "periodic/widgets/gradient_legend.h"
#include "periodic/widgets/periodic_table_export.h"
#include "periodic/widgets/property_plot.h"
#include "periodic/widgets/state_temperature_control.h"
#include "periodic/widgets/worksheet_module.h"
#include "platform/user_defaults.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

// Checks the parts of the window that depend on figures: property maps with their gradient legend,
// the temperature scale, the states table at a chosen temperature, tooltips, search spellings,
// export, printing and the plot. A table is chosen through the pop-up, after which the controller
// recolours the cells and shows or hides the controls that belong to that table. Temperatures are
// held in kelvin, and the field, slider and titles only present them. The chosen temperature scale
// is shared beyond a single window, so a test that changes it has to set it back to kelvin.
class PropertyMapWindowTest : public PeriodicWindowTest {
protected:
    // Finds the entry by its key, so the visible titles can change freely, and then emits
    // activated by hand because setCurrentIndex() does not. A failed assertion here leaves only
    // this helper: the test goes on with the table it had.
    void chooseTable(const char* key)
    {
        const int index = controller->tableMenu->findData(QString::fromLatin1(key));
        ASSERT_GE(index, 0) << key;
        controller->tableMenu->setCurrentIndex(index);
        Q_EMIT controller->tableMenu->activated(index);
    }
    // Returns the matrix's own cell and not a copy, so call it again or keep the reference to see
    // later changes. If the number is not in the table, the expectation fails and the cell at row
    // 0, column 0 is returned.
    const QXPeriodicTableButtonCell& cellOf(int number) const
    {
        int row = 0, column = 0;
        EXPECT_TRUE(matrix->getRowColumnOfCellWithTag(number, &row, &column));
        return *matrix->cellAtRowColumn(row, column);
    }
    // Turns a missing tint into an invalid QColor, so comparing untinted cells is well defined.
    QColor tintOf(int number) const { return cellOf(number).backgroundColor().value_or(QColor()); }
};

TEST_F(PropertyMapWindowTest, APropertyMapColoursEachCellOnTheGradientWithItsLegend)
{
    chooseTable("QXElectronegativityPropertyMap");
    EXPECT_EQ(controller->tableMenu->currentText(), "Electronegativity");
    EXPECT_EQ(tintOf(9), colorFromRgb(gradientColor(1.0)));   // fluorine: the highest
    EXPECT_EQ(tintOf(2), colorFromRgb(noDataColor()));        // helium: no figure
    EXPECT_TRUE(cellOf(9).isTintOpaque());
    EXPECT_NE(tintOf(55), tintOf(9));
    // The gradient legend with title, unit and range takes the place of the term list.
    EXPECT_TRUE(controller->gradientLegend->isVisible());
    EXPECT_FALSE(controller->legendTableView->isVisible());
    EXPECT_EQ(controller->gradientLegend->titleText(), "electronegativity (Pauling)");
    // The bar's ends are the figures' span; between them round figures, none crowding an end.
    EXPECT_EQ(controller->gradientLegend->tickTexts(), QStringList({"0.7", "2", "3", "3.98"}));
    EXPECT_TRUE(controller->currentLegendTerms().isEmpty());

    // Values in the cells, on request.
    EXPECT_TRUE(cellOf(9).valueText().isEmpty());
    controller->showValuesCheckBox->setChecked(true);
    EXPECT_EQ(cellOf(9).valueText(), "3.98");
    EXPECT_EQ(cellOf(2).valueText(), "—");

    // Back to a term table: pastel tints, the term list, no figures.
    chooseTable("ORVBasicPeriodicTable");
    EXPECT_FALSE(cellOf(9).isTintOpaque());
    EXPECT_TRUE(cellOf(9).valueText().isEmpty());
    EXPECT_FALSE(controller->gradientLegend->isVisible());
    EXPECT_TRUE(controller->legendTableView->isVisible());
}

// Closed, the window lets go of what it drew once to draw faster (the grid's laid-out titles and
// labels, the connectors' picture, Qt's pixmaps and glyphs); shown again, it draws the same.
TEST_F(PropertyMapWindowTest, AClosedTableDrawsAsBeforeWhenShownAgain)
{
    chooseTable("QXElectronegativityPropertyMap");
    controller->showValuesCheckBox->setChecked(true);
    int row = 0, column = 0;
    ASSERT_TRUE(matrix->getRowColumnOfCellWithTag(26, &row, &column));
    matrix->selectCellAtRowColumn(row, column);
    const QImage before = matrix->grab().toImage();
    controller->window->close();
    EXPECT_TRUE(test_support::processEventsUntil([&] { return controller->window->backingStore()->size() == QSize(1, 1); }));
    controller->showWindow(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window));
    matrix->setFocus();  // as before closing, for its focus frame
    EXPECT_EQ(matrix->grab().toImage(), before);
}

TEST_F(PropertyMapWindowTest, TemperatureMapsFollowTheChosenScale)
{
    chooseTable("QXMeltingPointPropertyMap");
    EXPECT_EQ(controller->gradientLegend->titleText(), "melting point (K)");
    const int celsius = controller->temperatureScaleMenu->findData(QStringLiteral("degrees Celsius"));
    ASSERT_GE(celsius, 0);
    // Unlike the table pop-up, the scale menu acts on the change of index itself, so no signal has
    // to be emitted by hand.
    controller->temperatureScaleMenu->setCurrentIndex(celsius);
    EXPECT_EQ(controller->gradientLegend->titleText(), "melting point (°C)");
    EXPECT_EQ(QXTemperatureScale::chosen().name(), "degrees Celsius");
    // The chosen scale is read through a static call and would carry over to later tests in the
    // same process, so kelvin is put back.
    controller->temperatureScaleMenu->setCurrentIndex(controller->temperatureScaleMenu->findData(QStringLiteral("kelvin")));
}

TEST_F(PropertyMapWindowTest, TheStatesTableShowsTheStateAtTheChosenTemperature)
{
    EXPECT_FALSE(controller->temperatureBar->isVisible());
    chooseTable("ORVStatesOfMatterPeriodicTable");
    ASSERT_TRUE(controller->temperatureBar->isVisible());
    QXStateTemperatureControl* control = controller->stateTemperatureControl();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->kelvin(), QXRoomTemperature);
    const QXColorScheme scheme = *matrix->currentColorScheme();
    const auto stateColor = [&](const char* term) { return colorFromRgb(scheme.colors.value(QString::fromLatin1(term))); };
    // At room temperature every cell agrees with the records' own states, but for the elements
    // whose estimated melting points the figures go by: they are solid, and say it is an estimate.
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells()) {
        const bool estimated = cell->tag() >= 100 && cell->tag() <= 103;
        EXPECT_EQ(cell->backgroundColor(),
                  stateColor(estimated ? "solid"
                                       : cell->representedObject().value("ORVStatesOfMatterPeriodicTable").toString().toLatin1()))
            << cell->tag();
    }
    EXPECT_EQ(tintOf(80), stateColor("liquid"));
    EXPECT_EQ(tintOf(35), stateColor("liquid"));
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(100).representedObject()), "≈ solid");
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(2).representedObject()), "gas");

    // The field, in kelvin: gallium melts at 302.9 K.
    controller->temperatureField->setValue(302.0);
    EXPECT_EQ(control->kelvin(), 302.0);
    EXPECT_EQ(tintOf(31), stateColor("solid"));
    controller->temperatureField->setValue(303.0);
    EXPECT_EQ(tintOf(31), stateColor("liquid"));
    EXPECT_EQ(controller->temperatureSlider->value(), 303);
    EXPECT_TRUE(controller->legendDescriptionTextView->toPlainText().contains("303 K"));

    // The slider: at 1000 K mercury and bromine have boiled, iron is solid.
    controller->temperatureSlider->setValue(1000);
    EXPECT_EQ(control->kelvin(), 1000.0);
    EXPECT_EQ(tintOf(80), stateColor("gas"));
    EXPECT_EQ(tintOf(26), stateColor("solid"));
    // Polonium has melted at 600 K; with no boiling point in the data it says no more.
    controller->temperatureSlider->setValue(600);
    EXPECT_EQ(tintOf(84), stateColor("liquid"));
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(84).representedObject()), "liquid (no boiling point in the data)");
    controller->temperatureSlider->setValue(6000);
    EXPECT_EQ(tintOf(74), stateColor("gas"));  // tungsten boils at 5828 K

    // In degrees Celsius the field shows the same temperature; room temperature is 25 °C.
    controller->roomTemperatureButton->click();
    EXPECT_EQ(control->kelvin(), QXRoomTemperature);
    controller->temperatureScaleMenu->setCurrentIndex(
        controller->temperatureScaleMenu->findData(QStringLiteral("degrees Celsius")));
    EXPECT_DOUBLE_EQ(controller->temperatureField->value(), 25.0);
    EXPECT_DOUBLE_EQ(controller->temperatureField->minimum(), -273.15);
    controller->temperatureField->setValue(-100.0);
    EXPECT_NEAR(control->kelvin(), 173.15, 1e-9);
    EXPECT_EQ(tintOf(80), stateColor("solid"));
    controller->temperatureScaleMenu->setCurrentIndex(controller->temperatureScaleMenu->findData(QStringLiteral("kelvin")));
}

TEST_F(PropertyMapWindowTest, HoveringOverACellNamesTheElementAndItsTermOrFigure)
{
    // The text depends on the current table: a term table gives the bare term, a property map
    // gives its title with the figure and unit, or a dash where there is none.
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(26).representedObject()), "transition metals");
    chooseTable("QXIonizationEnergyPropertyMap");
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(26).representedObject()), "first ionisation energy: 7.902 eV");
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(118).representedObject()), "first ionisation energy: —");
    // Sending the event directly avoids waiting for a real hover. It carries the position twice,
    // in the widget to find the cell and on the screen to place the tip.
    QHelpEvent help(QEvent::ToolTip, centreOfElement(43), matrix->mapToGlobal(centreOfElement(43)));
    QApplication::sendEvent(matrix, &help);
    EXPECT_EQ(QToolTip::text(), "Technetium (Tc), 43\nmass: [98]\nfirst ionisation energy: 7.28 eV");
    // The tooltip belongs to the whole application, so it is hidden here rather than left for a
    // later test to read.
    QToolTip::hideText();
}

// With a translator installed, what the window shows of a property map and of an element comes
// from it: the legend's title, the cell's hover text and the information panel's rows.
TEST_F(PropertyMapWindowTest, ThePanelLegendAndHoverTextShowTranslatedTexts)
{
    const test_support::PseudoTranslation translation;
    const auto marked = &test_support::PseudoTranslation::marked;
    chooseTable("QXIonizationEnergyPropertyMap");
    const QString title = marked("first ionisation energy");
    EXPECT_EQ(controller->gradientLegend->titleText(), marked("%1 (%2)").arg(title, "eV"));
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(26).representedObject()),
              marked("%1: %2").arg(title, "7.902 eV"));
    QHelpEvent help(QEvent::ToolTip, centreOfElement(43), matrix->mapToGlobal(centreOfElement(43)));
    QApplication::sendEvent(matrix, &help);
    EXPECT_TRUE(QToolTip::text().startsWith(marked("%1 (%2), %3\nmass: %4").arg("Technetium", "Tc", "43", "[98]")))
        << QToolTip::text().toStdString();
    QToolTip::hideText();

    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(6));
    QXPeriodicTableInformationWindowController& panel = controller->informationWindowController();
    ASSERT_TRUE(panel.isWindowLoaded());
    const QString shown = panel.elementTextView->toPlainText();
    for (const char* text : {"crystal structure", "electron block", "covalent radius", "sources"})
        EXPECT_TRUE(shown.contains(marked(QString::fromUtf8(text)))) << text << ": " << shown.toStdString();
}

}  // namespace

namespace {

// One typed spelling and the symbols it must find. Several hits would be separated by spaces, as
// the test joins them that way before comparing.
struct SpellingCase {
    const char* text;
    const char* symbols;  // the hits, in order
};

class SearchSpellingTest : public PeriodicWindowTest, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(SearchSpellingTest, FindsUsAndOlderSpellings)
{
    // Every keystroke searches again, so shorter beginnings such as "a" or "al" run first. Only
    // the hits for the full word are compared.
    QTest::keyClicks(controller->searchField, QString::fromUtf8(GetParam().text));
    QStringList hits;
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
        if (cell->shouldDrawFocus())
            hits.append(cell->symbolText());
    EXPECT_EQ(hits.join(u' '), QString::fromUtf8(GetParam().symbols));
    // The status bar may speak only when nothing is found, so a search with a hit has to leave it
    // empty.
    EXPECT_TRUE(controller->window->statusBar()->currentMessage().isEmpty());
}

// Both spellings of an element must lead to the same single symbol, and the capital in "Caesium"
// checks that case does not matter. The typed text doubles as the test name, so it has to be
// unique and may hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Spellings, SearchSpellingTest,
                         ::testing::Values(SpellingCase{"aluminum", "Al"}, SpellingCase{"aluminium", "Al"},
                                           SpellingCase{"cesium", "Cs"}, SpellingCase{"Caesium", "Cs"},
                                           SpellingCase{"sulphur", "S"}, SpellingCase{"sulfur", "S"},
                                           SpellingCase{"wolfram", "W"}),
                         [](const auto& row) { return std::string(row.param.text); });

TEST_F(PeriodicWindowTest, ASearchThatFindsNothingSaysSo)
{
    QTest::keyClicks(controller->searchField, QStringLiteral("xq"));
    EXPECT_EQ(controller->window->statusBar()->currentMessage(), QStringLiteral("No element matches “xq”"));
    // With no hit at all, every cell counts as excluded; clearing the field then has to remove the
    // message too.
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
        EXPECT_FALSE(cell->isEnabled());
    controller->searchField->clear();
    EXPECT_TRUE(controller->window->statusBar()->currentMessage().isEmpty());
}

}  // namespace

namespace {

// What a PDF or SVG file holds, as bytes (Qt writes the PDF's object dictionaries uncompressed).
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Export and print give a worksheet the table, its title and its legend only: on white, as paths
// and text (no picture of the window, none of its controls), the PDF on one landscape page.
TEST_F(PeriodicWindowTest, ExportsTheTableWithItsTitleAndLegendAsPngSvgAndPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath("table.png"), svg = folder.filePath("table.svg"), pdf = folder.filePath("table.pdf");
    ASSERT_TRUE(controller->exportTableToFile(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The grid at twice the screen size, on white to its corners.
    EXPECT_GE(image.width(), 2 * int(matrix->gridBounds().width()));
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));

    ASSERT_TRUE(controller->exportTableToFile(svg));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    const QByteArray drawing = contentsOf(svg);
    for (const char* text : {"Element Categories", ">Fe<", ">noble gases<"})
        EXPECT_TRUE(drawing.contains(text)) << text;
    for (const char* control : {"<image", "Show", "Plot Against"})
        EXPECT_FALSE(drawing.contains(control)) << control;

    ASSERT_TRUE(controller->exportTableToFile(pdf));
    const QByteArray document = contentsOf(pdf);
    EXPECT_TRUE(document.startsWith("%PDF-"));
    EXPECT_FALSE(document.contains("/Subtype /Image"));
    EXPECT_LT(document.size(), 300 * 1024);
    EXPECT_TRUE(document.contains("/MediaBox [0 0 842.000000 595.000000]")) << "landscape A4";

    // A name of no known format is refused with the reason, and nothing is written.
    QString error;
    EXPECT_FALSE(exportWorksheetPicture(controller->worksheetPicture(), folder.filePath("table.doc"), &error));
    EXPECT_TRUE(error.contains("not a PNG, SVG or PDF file name"));
    EXPECT_FALSE(QFile::exists(folder.filePath("table.doc")));
    EXPECT_FALSE(exportWorksheetPicture(controller->worksheetPicture(), folder.filePath("missing/table.png"), &error));
    EXPECT_TRUE(error.contains("cannot be written"));
}

// The save dialog gives a bare name the chosen format's extension and opens next time in the
// folder used last.
TEST_F(PeriodicWindowTest, TheExportDialogAddsTheFormatsExtensionAndRemembersTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString openedIn;
    const auto answer = [&openedIn](const QString& name, const QString& filter) {
        QTimer::singleShot(0, [&openedIn, name, filter] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            openedIn = dialog->directory().absolutePath();
            dialog->selectNameFilter(filter);
            dialog->selectFile(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    answer(folder.filePath("worksheet"), QStringLiteral("SVG drawing (*.svg)"));
    EXPECT_EQ(askForExportPath(controller->window, "Export", "table.png"), folder.filePath("worksheet.svg"));
    answer(QStringLiteral("again"), QStringLiteral("PDF document (*.pdf)"));
    EXPECT_EQ(askForExportPath(controller->window, "Export", "table.png"), folder.filePath("again.pdf"));
    EXPECT_EQ(openedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(exportPathForFilter("table.png", "PDF document (*.pdf)"), "table.png");
}

// With no folder remembered, the dialog opens in Documents, or at home when there is none.
TEST_F(PeriodicWindowTest, TheFirstExportDialogOpensInDocumentsOrAtHome)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const auto restore = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
    qputenv("HOME", QFile::encodeName(home.path()));
    platform::UserDefaults& defaults = platform::UserDefaults::standardUserDefaults();
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    for (const bool withDocuments : {false, true}) {
        if (withDocuments) {
            ASSERT_TRUE(QDir().mkpath(documents));
        }
        defaults.removeValueForKey(QString::fromLatin1(QXWorksheetExportFolderKey));
        QString openedIn;
        QTimer::singleShot(0, [&openedIn] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                openedIn = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        askForExportPath(controller->window, "Export", "table.png");
        EXPECT_EQ(openedIn, withDocuments ? documents : QDir(home.path()).absolutePath());
    }
}

// Print offers a preview of the one landscape page before anything is printed.
TEST_F(PeriodicWindowTest, PrintShowsAPreviewOfTheLandscapePage)
{
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        if (auto* view = preview->findChild<QPrintPreviewWidget*>()) {
            view->updatePreview();
            pages = view->pageCount();
            orientation = view->orientation() == QPageLayout::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        }
        preview->reject();
    });
    controller->printTable(nullptr);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
}

// A worksheet is black on white under a dark theme too: no cell ground or label of the screen's
// dark palette reaches the picture.
TEST_F(PeriodicWindowTest, ExportsBlackOnWhiteUnderADarkPalette)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    const QColor ground(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, ground);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, text);
    QApplication::setPalette(dark);
    QTemporaryDir folder;
    const bool exported = folder.isValid() && controller->exportTableToFile(folder.filePath("dark.png"));
    QApplication::setPalette(light);
    ASSERT_TRUE(exported);
    const QImage image(folder.filePath("dark.png"));
    ASSERT_FALSE(image.isNull());
    int darkGround = 0, lightText = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            darkGround += pixel == (ground.rgb() & 0xffffff);
            lightText += pixel == (text.rgb() & 0xffffff);
        }
    // Smoothed edges of black text on white pass through every grey, so a few pixels may match
    // by chance; a ground or a label of those colours would be tens of thousands.
    EXPECT_LT(darkGround, 500);
    EXPECT_LT(lightText, 500);
}

// Where paper is measured in inches the page is US Letter; printing paints the same page.
TEST_F(PeriodicWindowTest, PrintsAndExportsOnLetterWhereTheLocaleMeasuresInInches)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString pdf = folder.filePath("letter.pdf");
    const bool exported = controller->exportTableToFile(pdf);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    setUpWorksheetPage(printer);
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(exported);
    EXPECT_TRUE(contentsOf(pdf).contains("/MediaBox [0 0 792.000000 612.000000]"));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QString error;
    QXWorksheetOutput* output = worksheetOutput(&error);
    ASSERT_NE(output, nullptr) << error.toStdString();
    ASSERT_TRUE(output->print(printer, controller->worksheetPicture()));
    const QByteArray printout = contentsOf(folder.filePath("printed.pdf"));
    EXPECT_TRUE(printout.contains("/MediaBox [0 0 792.000000 612.000000]"));
    EXPECT_FALSE(printout.contains("/Subtype /Image"));
}

// SVG drawings and printing come from the program's module. Without it, or with a file in its
// place that is no module, the reason names the file for the user and in the log.
TEST_F(PeriodicWindowTest, AMissingOrDamagedWorksheetModuleIsNamedForTheUserAndInTheLog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString damaged = folder.filePath("damaged.so");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a module");
    file.close();
    const struct {
        QString path;
        const char* reason;
    } cases[] = {{folder.filePath("missing.so"), "is missing"}, {damaged, "cannot be loaded"}};
    for (const auto& [path, reason] : cases) {
        test_support::LogCapture log;
        QString error;
        EXPECT_EQ(loadWorksheetOutput(path, &error), nullptr);
        EXPECT_TRUE(error.contains(path) && error.contains(QLatin1String(reason))) << error.toStdString();
        EXPECT_TRUE(log.messages().join('\n').contains(path)) << log.messages().join('\n').toStdString();
    }
}

// The title names the table, and for the states the temperature; a property map's legend is
// its gradient with the unit.
// With the comma as the decimal mark the temperature field, the legend's description, the
// cells' figures and the plot's axis write the comma, and the field reads "," and "." alike. What
// the field cannot take it refuses as a field does: the alert, the text kept marked for
// correction, the reason in its tooltip; Escape brings the figure back.
TEST_F(PropertyMapWindowTest, UnderTheCommaEveryFigureShowsItAndTheTemperatureFieldReadsBothMarks)
{
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    formatter.setNumberFormat(QXNumberFormat::comma());
    const auto restore = qScopeGuard([&] { formatter.setNumberFormat(QXNumberFormat::point()); });
    chooseTable("ORVStatesOfMatterPeriodicTable");
    QXStateTemperatureControl* control = controller->stateTemperatureControl();
    ASSERT_TRUE(control);
    auto* field = qobject_cast<QXDecimalSpinBox*>(controller->temperatureField);
    ASSERT_TRUE(field);
    auto* edit = field->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    controller->window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window));
    const struct {
        const char* typed;
        double kelvin;
        const char* shown;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"302,5", 302.5, "302,50 K", nullptr},
        {"303.25", 303.25, "303,25 K", nullptr},
        {"273,15 + 30", 303.15, "303,15 K", nullptr},
        // A thousand to a German reader, one to others: the field asks which.
        {"1.000", 303.15, "1.000 K", "1000"},
        {"7000", 303.15, "7000 K", "The value must be from 0,00 K to 6000,00 K."},
        {"warm", 303.15, "warm K", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        const int beeps = platform::beepCount();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_NEAR(control->kelvin(), c.kelvin, 1e-9);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(platform::beepCount() > beeps, c.refusal != nullptr);
        if (!c.refusal)
            continue;
        ASSERT_FALSE(field->refusalReason().isEmpty());
        EXPECT_TRUE(field->refusalReason().contains(QString::fromUtf8(c.refusal))) << field->refusalReason().toStdString();
        EXPECT_TRUE(QToolTip::text().contains(field->refusalReason()));
    }
    QToolTip::hideText();
    // Leaving the field keeps the refused text, marked; Escape brings the figure back.
    controller->temperatureSlider->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(field->text(), "warm K");
    EXPECT_FALSE(field->refusalReason().isEmpty());
    field->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "303,15 K");
    EXPECT_TRUE(field->refusalReason().isEmpty());

    EXPECT_TRUE(controller->legendDescriptionTextView->toPlainText().contains("303,15 K"));
    EXPECT_EQ(controller->worksheetTitle(), "States of Matter at 303,15 K");
    chooseTable("QXIonizationEnergyPropertyMap");
    EXPECT_EQ(matrix->currentTableTextOfElement(cellOf(26).representedObject()), "first ionisation energy: 7,902 eV");
    chooseTable("QXMeltingPointPropertyMap");
    EXPECT_EQ(controller->gradientLegend->tickTexts(), QStringList({"0,95", "1000", "2000", "3000", "3825"}));
    control->setKelvin(QXRoomTemperature);
}

TEST_F(PropertyMapWindowTest, TheWorksheetTitleNamesTheTableAndTheTemperature)
{
    chooseTable("ORVStatesOfMatterPeriodicTable");
    controller->temperatureSlider->setValue(600);
    EXPECT_EQ(controller->worksheetTitle(), "States of Matter at 600 K");
    chooseTable("QXMeltingPointPropertyMap");
    EXPECT_EQ(controller->worksheetTitle(), "Melting Point");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(controller->exportTableToFile(folder.filePath("melting.svg")));
    const QByteArray drawing = contentsOf(folder.filePath("melting.svg"));
    EXPECT_EQ(controller->gradientLegend->tickTexts(), QStringList({"0.95", "1000", "2000", "3000", "3825"}));
    for (const char* text : {">Melting Point<", ">melting point (K)<", ">no data<", ">2000<"})
        EXPECT_TRUE(drawing.contains(text)) << text;
}

}  // namespace

namespace {

TEST_F(PeriodicWindowTest, ThePlotShowsTheMapsFiguresAgainstAtomicNumberAndAClickChoosesAnElement)
{
    const int map = controller->tableMenu->findData(QStringLiteral("QXMeltingPointPropertyMap"));
    controller->tableMenu->setCurrentIndex(map);
    Q_EMIT controller->tableMenu->activated(map);
    ASSERT_TRUE(controller->plotButton->isVisible());
    controller->plotButton->click();
    ASSERT_TRUE(controller->plotWindow() && controller->plotWindow()->isVisible());
    QXPropertyPlot* plot = controller->propertyPlot();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->plotWindow()));
    EXPECT_EQ(controller->plotWindow()->windowTitle(), "Melting Point against Atomic Number");

    // Carbon melts highest: its point is the top one; helium lowest; oganesson has none.
    const std::optional<QPointF> carbon = plot->pointOfElement(6), helium = plot->pointOfElement(2);
    ASSERT_TRUE(carbon && helium);
    for (int number = 1; number <= 118; ++number) {
        if (const std::optional<QPointF> point = plot->pointOfElement(number)) {
            EXPECT_GE(point->y(), carbon->y() - 1e-9) << number;
        }
    }
    EXPECT_GT(helium->y(), carbon->y());
    EXPECT_FALSE(plot->pointOfElement(118));
    // The periods' boundaries lie between their last and first elements.
    EXPECT_GT(plot->boundaryAfter(18), plot->pointOfElement(18)->x());
    EXPECT_LT(plot->boundaryAfter(18), plot->pointOfElement(19)->x());

    // Hovering names the element; a click chooses it in the table and describes it.
    EXPECT_EQ(plot->toolTipAt(*carbon), "Carbon (C), 6: 3825 K");
    EXPECT_TRUE(plot->toolTipAt(QPointF(1, 1)).isEmpty());
    QTest::mouseClick(plot, Qt::LeftButton, {}, carbon->toPoint());
    ASSERT_TRUE(matrix->selectedCell());
    EXPECT_EQ(matrix->selectedCell()->tag(), 6);
    EXPECT_TRUE(controller->informationWindowController().elementDescription().startsWith("name: Carbon\n"));

    // The axis carries round figures; the plot's export and print carry its title and both
    // axes' labels, the unit with the property, as paths and text.
    EXPECT_EQ(plot->axisTickTexts(), QStringList({"0", "1000", "2000", "3000", "4000"}));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(controller->exportPlotToFile(folder.filePath("plot.svg")));
    const QByteArray drawing = contentsOf(folder.filePath("plot.svg"));
    for (const char* text : {">Melting Point against Atomic Number<", ">melting point (K)<", ">atomic number<", ">3000<"})
        EXPECT_TRUE(drawing.contains(text)) << text;
    EXPECT_FALSE(drawing.contains("<image"));
    EXPECT_FALSE(drawing.contains("Export"));
    ASSERT_TRUE(controller->exportPlotToFile(folder.filePath("plot.pdf")));
    EXPECT_FALSE(contentsOf(folder.filePath("plot.pdf")).contains("/Subtype /Image"));

    // A term table has no figures: the plot goes.
    const int basic = controller->tableMenu->findData(QStringLiteral("ORVBasicPeriodicTable"));
    controller->tableMenu->setCurrentIndex(basic);
    Q_EMIT controller->tableMenu->activated(basic);
    EXPECT_FALSE(controller->plotWindow()->isVisible());
    EXPECT_FALSE(controller->plotButton->isVisible());
}

}  // namespace
