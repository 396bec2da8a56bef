// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_window_controller.h"

#include "numbers/expression_formatter.h"
#include "periodic/element_information.h"
#include "periodic/element_sheet.h"
#include "periodic/localized_strings.h"
#include "periodic/periodic_resources.h"
#include "periodic/property_maps.h"
#include "periodic/state_of_matter.h"
#include "periodic/value_transformers.h"
#include "periodic/widgets/gradient_legend.h"
#include "periodic/widgets/periodic_table_export.h"
#include "periodic/widgets/periodic_table_legend_cell.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic/widgets/periodic_table_picture.h"
#include "periodic/widgets/property_plot.h"
#include "periodic/widgets/state_temperature_control.h"
#include "platform/bundle.h"
#include "platform/main_thread.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/window_presentation.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

#include <mutex>

// Runs the periodic table's window: it loads the form on first showing, connects its controls and
// keeps them in line with the chosen table. The bindings fill the outlets, awakeFromNib connects
// them, and windowDidLoad builds the toolbar and makes the first call to switchTable. From then on
// switchTable is where a change of table reaches the grid, legend, plot and temperature bar.
// Clicks, searches and plot points meet in showInformationWindowAndReloadData, which reads the
// grid's selected cell, so a cell must be selected before it is called. Export and print share
// worksheetPicture.
void QXPeriodicTableWindowController::initializeClass()
{
    // The flag lets showWindow call this each time it finds no window yet, while the transformers
    // are registered once for the whole process.
    static std::once_flag once;
    std::call_once(once, [] {
        QXValueTransformer::setValueTransformerForName(
            std::make_shared<ORVStringLocalizationValueTransformer>(QStringLiteral("LegendsPlist")),
            QStringLiteral("LocalizeLegendStrings"));
        QXValueTransformer::setValueTransformerForName(std::make_shared<ORVLegendColorValueTransformer>(),
                                                       QStringLiteral("ColorFromLegendTerm"));
    });
}

QXPeriodicTableWindowController::QXPeriodicTableWindowController(const platform::Bundle& bundle, QObject* parent)
    : QObject(parent), toolbarFactory(bundle), m_bundle(bundle), m_informationWindowController(bundle)
{
}

QXPeriodicTableWindowController::~QXPeriodicTableWindowController()
{
    // The window first: its toolbar hands back the views it borrowed, which go after it.
    m_window.reset();
}

std::function<void(QObject*)> QXPeriodicTableWindowController::toolbarAction(const QString& name)
{
    return declaredAction(name);
}

// Lends the toolbar the two views that windowDidLoad takes out of the form. Another operation name
// gives null.
QWidget* QXPeriodicTableWindowController::toolbarView(const QString& operation)
{
    if (operation == QLatin1String("periodicTablePopUpButton"))
        return periodicTablePopUpButton();
    if (operation == QLatin1String("elementsSearchField"))
        return elementsSearchField();
    return nullptr;
}

void QXPeriodicTableWindowController::declareBindings(platform::FormBindings& bindings)
{
    bindings.outlet(QStringLiteral("window"), window);
    bindings.outlet(QStringLiteral("searchField"), searchField);
    bindings.outlet(QStringLiteral("tableMenu"), tableMenu);
    // The bundle goes in while the outlet is bound, because the grid's own awakeFromNib already
    // needs it for its texts.
    bindings.outlet(QStringLiteral("periodicTableMatrix"), periodicTableMatrix,
                    [this](QXPeriodicTableMatrix& matrix) { matrix.setBundle(m_bundle); });
    bindings.outlet(QStringLiteral("legendDrawer"), legendDrawer);
    bindings.outlet(QStringLiteral("legendTableView"), legendTableView);
    bindings.outlet(QStringLiteral("legendDescriptionTextView"), legendDescriptionTextView);
    bindings.outlet(QStringLiteral("gradientLegend"), gradientLegend);
    bindings.outlet(QStringLiteral("showValuesCheckBox"), showValuesCheckBox);
    bindings.outlet(QStringLiteral("plotButton"), plotButton);
    bindings.outlet(QStringLiteral("temperatureBar"), temperatureBar);
    bindings.outlet(QStringLiteral("temperatureSlider"), temperatureSlider);
    bindings.outlet(QStringLiteral("temperatureField"), temperatureField);
    bindings.outlet(QStringLiteral("temperatureScaleMenu"), temperatureScaleMenu);
    bindings.outlet(QStringLiteral("roomTemperatureButton"), roomTemperatureButton);
    // Sent from the window's toolbar ("PeriodicTableToolbar"), not from the form.
    bindings.optionalAction(QStringLiteral("switchTable:"), this, &QXPeriodicTableWindowController::switchTable);
    bindings.optionalAction(QStringLiteral("toggleLegendDrawer:"), this, &QXPeriodicTableWindowController::toggleLegendDrawer);
    bindings.optionalAction(QStringLiteral("exportTable:"), this, &QXPeriodicTableWindowController::exportTable);
    bindings.optionalAction(QStringLiteral("printTable:"), this, &QXPeriodicTableWindowController::printTable);
    bindings.optionalAction(QStringLiteral("showInformationWindow:"), this,
                            &QXPeriodicTableWindowController::showInformationWindow);
}

// Five outlets are required here: window, grid, table menu, search field and legend table. The
// others are optional, and each use of them tests for null first. The grid must have been set up
// before this runs, since its element list is read here.
void QXPeriodicTableWindowController::awakeFromNib()
{
    // The form's bindings: the pop-up lists the grid's tables, the search filters the grid's
    // elements before the grid marks them, and the legend table shows the current legend.
    if (!window || !periodicTableMatrix || !tableMenu || !searchField || !legendTableView)
        return;  // the loader has logged which outlet the form lacks
    // The grid has read the elements; the window shares its list rather than reading another.
    m_elementsArray = periodicTableMatrix->elementsArrayController().content();
    fillTableMenu();
    // The keys can change while the window is open, so the menu is filled again at each change as
    // well as now.
    connect(periodicTableMatrix, &QXPeriodicTableMatrix::periodicTableKeysChanged, this,
            &QXPeriodicTableWindowController::fillTableMenu);
    connect(searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        periodicTableMatrix->elementsArrayController().setSearchText(text);
        searchElements(searchField);
        // Comes last because it reads the list that the new search text has just filtered.
        showSearchOutcome();
    });
    // Return in the search field describes the first element it found.
    connect(searchField, &QLineEdit::returnPressed, this, [this] {
        const QVariantList& hits = periodicTableMatrix->elementsArrayController().arrangedObjects();
        // Blank text counts as no search, so Return does nothing then, even if the list has
        // entries.
        if (searchField->text().trimmed().isEmpty() || hits.isEmpty())
            return;
        int row = 0, column = 0;
        const int number = hits.first().toMap().value(QStringLiteral("elementNumber")).toInt();
        if (periodicTableMatrix->getRowColumnOfCellWithTag(number, &row, &column)) {
            // The panel describes the selected cell, so the hit has to be selected before the
            // panel is asked to reload.
            periodicTableMatrix->selectCellAtRowColumn(row, column);
            showInformationWindowAndReloadData(searchField);
        }
    });
    if (showValuesCheckBox)
        connect(showValuesCheckBox, &QCheckBox::toggled, periodicTableMatrix, &QXPeriodicTableMatrix::setShowsValues);
    if (plotButton)
        connect(plotButton, &QPushButton::clicked, this, [this] { showPlot(plotButton); });
    // The control needs all four widgets. If one is missing, m_temperatureControl stays unset, and
    // the states table then shows the terms of the element records.
    if (temperatureSlider && temperatureField && temperatureScaleMenu && roomTemperatureButton) {
        m_temperatureControl = new QXStateTemperatureControl(temperatureSlider, temperatureField, temperatureScaleMenu,
                                                             roomTemperatureButton, this);
        // The table itself stays the same, so the new states, the colours and the description are
        // enough here. The states are set before the recolouring that shows them.
        connect(m_temperatureControl, &QXStateTemperatureControl::temperatureChanged, this, [this] {
            applyStateTemperature();
            periodicTableMatrix->reloadCellColors();
            showLegendDescription(currentPeriodicTableKey());
        });
        // Temperatures show in the new scale everywhere: the legend, the cells' figures, the panel.
        connect(m_temperatureControl, &QXStateTemperatureControl::scaleChanged, this, [this] {
            switchTable(this);
            const QXPeriodicTableButtonCell* cell = periodicTableMatrix->selectedCell();
            // The panel is refreshed only if it is already on screen, because the call below would
            // otherwise open it. isWindowLoaded is tested first, as the panel's window pointer is
            // used right after it.
            if (cell && m_informationWindowController.isWindowLoaded() && m_informationWindowController.window->isVisible())
                showInformationWindowAndReloadData(this);
        });
    }
    legendTableView->setModel(&m_legendModel);
    // The model keeps the legend rows that the table view shows and that worksheetPicture reads
    // back. It follows the terms through this signal, so terms should be changed through
    // setCurrentLegendTerms and not by writing to VK_currentLegend.
    connect(this, &QXPeriodicTableWindowController::currentLegendTermsChanged, this,
            [this] { m_legendModel.setTerms(currentLegendTerms()); });
}

// Refills the pop-up and keeps the chosen table if its key is still listed. The current key has to
// be read before clear() removes it.
void QXPeriodicTableWindowController::fillTableMenu()
{
    const QStringList keys = periodicTableMatrix->periodicTableKeys();
    const auto localizer = QXValueTransformer::valueTransformerForName(QStringLiteral("PeriodicTableKeyToNameLocalizer"));
    // Without the transformer the keys serve as their own names. Each name belongs to the key at
    // the same position, so the transformer must keep the order.
    const QStringList names = localizer ? localizer->transformedValue(keys).toStringList() : keys;
    const std::optional<QString> current = currentPeriodicTableKey();
    // Keeps the pop-up's signals quiet while it is emptied and filled, so no receiver sees a
    // half-built list or a passing selection.
    const QSignalBlocker blocker(tableMenu);
    tableMenu->clear();
    // The key goes in as the item's data, where currentPeriodicTableKey finds it whatever language
    // the name is in.
    for (qsizetype i = 0; i < keys.size() && i < names.size(); ++i)
        tableMenu->addItem(names[i], keys[i]);
    // findData answers -1 for a key that is gone; the first entry is taken then, or -1 if the list
    // is empty.
    const int selected = current ? tableMenu->findData(*current) : -1;
    tableMenu->setCurrentIndex(selected >= 0 ? selected : (tableMenu->count() > 0 ? 0 : -1));
}

void QXPeriodicTableWindowController::showWindow(QObject*)
{
    if (!m_window) {
        // The window's tables and transformers are read with the window, so that a run that
        // never shows the periodic table never pays for them.
        initializeClass();
        m_legendsDictionary = periodic_resources::readDictionary(QStringLiteral("Legends"));
    }
    // The form must have the window at its top and the grid inside it.
    const platform::WindowForm form{QStringLiteral("PeriodicTableMain"), QStringLiteral("QXPeriodicTableWindowController"),
                                    tr("Periodic Table"), Qt::Window,
                                    [this](QWidget* loaded) { return loaded == window && periodicTableMatrix; }};
    // When loading fails nothing is presented, and m_window is not dereferenced.
    if (!platform::loadWindowOnce(m_window, m_bundle, *this, form, [this](QWidget&) { windowDidLoad(); }))
        return;
    platform::presentWindow(*m_window);
}

void QXPeriodicTableWindowController::windowDidLoad()
{
    // The toolbar places the pop-up and the search field: they leave the form's holder and are
    // this controller's from here on.
    for (QWidget* view : {static_cast<QWidget*>(tableMenu), static_cast<QWidget*>(searchField)}) {
        // Taken off the holder before it is deleted below; as its children they would be destroyed
        // with it.
        view->setParent(nullptr);
        m_toolbarViews.emplace_back(view);
    }
    if (QWidget* holder = window->findChild<QWidget*>(QStringLiteral("toolbarViews")))
        holder->deleteLater();
    toolbarFactory.window = window;
    // The window and the delegate are set before the toolbar is built, because the delegate
    // supplies the views and actions for its items. The views must already have left the form by
    // then.
    toolbarFactory.delegate = this;
    toolbarFactory.setupToolbarWithIdentifier(QStringLiteral("PeriodicTableToolbar"));

    // The grid sends this after it has selected the cell, so the panel finds the new selection.
    periodicTableMatrix->setAction([this](QObject* sender) { showInformationWindowAndReloadData(sender); });
    m_informationWindowController.setParentWindow(window);

    // The view does not take ownership of a delegate set on it; the parent given here is what
    // deletes it.
    legendTableView->setItemDelegateForColumn(QXLegendTableModel::ColorColumn, new QXPeriodicTableLegendCell(legendTableView));
    legendTableView->horizontalHeader()->setSectionResizeMode(QXLegendTableModel::ColorColumn, QHeaderView::Fixed);
    legendTableView->horizontalHeader()->resizeSection(QXLegendTableModel::ColorColumn, 44);
    legendTableView->horizontalHeader()->setStretchLastSection(true);
    // Long names wrap onto a second line rather than being cut off.
    legendTableView->setWordWrap(true);
    legendTableView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Ctrl+C on the grid copies the element it is on.
    auto* copyAction = new QAction(tr("Copy Element Information"), periodicTableMatrix);
    copyAction->setShortcut(QKeySequence::Copy);
    // The shortcut works while the grid itself has the focus, so Ctrl+C in the search field still
    // copies text. It needs the action to be added to the grid, as done below.
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, [this] { copy(periodicTableMatrix); });
    periodicTableMatrix->addAction(copyAction);

    // Filling the menu sent no signals, so the grid, legend and optional controls are brought in
    // line with its selection here.
    switchTable(this);
}

// None when the pop-up is missing or has no selection, which callers treat as no table at all.
std::optional<QString> QXPeriodicTableWindowController::currentPeriodicTableKey() const
{
    if (!tableMenu || tableMenu->currentIndex() < 0)
        return std::nullopt;
    return tableMenu->currentData().toString();
}

QStringList QXPeriodicTableWindowController::currentLegendTerms() const
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    return VK_currentLegend;
}

void QXPeriodicTableWindowController::setCurrentLegendTerms(const QStringList& terms)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // Equal terms send no signal. Going from one property map to another leaves the list empty
    // both times, so the legend model is not rebuilt.
    if (terms == VK_currentLegend)
        return;
    VK_currentLegend = terms;
    Q_EMIT currentLegendTermsChanged();
}

// Brings everything in the window in line with the pop-up's table. It can be called again for the
// same table, as the change of temperature scale does to have all figures written anew. Without a
// key the scheme is asked for with an empty one, and the terms and the description are empty.
void QXPeriodicTableWindowController::switchTable(QObject*)
{
    if (!periodicTableMatrix)
        return;
    const std::optional<QString> key = currentPeriodicTableKey();
    const QXPropertyMap* map = key ? propertyMapForKey(*key) : nullptr;
    // The map, the scheme and the states are all set before reloadCellColors, so the cells are
    // coloured from one consistent set.
    periodicTableMatrix->setPropertyMap(map);
    periodicTableMatrix->changeCurrentColorSchemeWithKey(key.value_or(QString()));
    applyStateTemperature();
    periodicTableMatrix->reloadCellColors();
    // A property map has no terms, and a key that the dictionary lacks gives an empty list too.
    setCurrentLegendTerms(key && !map ? m_legendsDictionary.value(*key).toStringList() : QStringList());
    // A property map's legend is its gradient; a term table's is the list of its terms.
    if (gradientLegend) {
        // The range comes from the grid, so this has to follow the setPropertyMap call on the grid
        // above.
        gradientLegend->setPropertyMap(map, periodicTableMatrix->propertyMapRange(), QXTemperatureScale::chosen());
        gradientLegend->setVisible(map != nullptr);
    }
    if (showValuesCheckBox)
        showValuesCheckBox->setVisible(map != nullptr);
    if (plotButton)
        plotButton->setVisible(map != nullptr);
    // Reads the map back from the grid, which therefore must already have the new one.
    updatePlot();
    legendTableView->setVisible(map == nullptr);
    // Under a gradient the description takes the room the term list leaves.
    if (legendDescriptionTextView)
        legendDescriptionTextView->setMaximumHeight(map ? QWIDGETSIZE_MAX : 110);
    if (temperatureBar)
        temperatureBar->setVisible(isStatesTableCurrent());
    showLegendDescription(key);
}

QString QXPeriodicTableWindowController::currentTableName() const
{
    return tableMenu ? tableMenu->currentText() : QString();
}

// With no table selected the comparison is between an empty optional and a string, which is false.
bool QXPeriodicTableWindowController::isStatesTableCurrent() const
{
    return currentPeriodicTableKey() == QString::fromLatin1(ORVStatesOfMatterPeriodicTable);
}

// Gives the grid the states at the chosen temperature, or an empty set, which puts the records'
// own terms back. That happens for other tables, without a temperature control and without element
// properties. It does not recolour: the caller follows it with reloadCellColors.
void QXPeriodicTableWindowController::applyStateTemperature()
{
    const QXElementPropertiesTable& properties = QXElementPropertiesTable::sharedTable();
    const bool atTemperature = m_temperatureControl && !properties.isEmpty() && isStatesTableCurrent();
    // Without melting and boiling points a temperature would change nothing, so the bar is
    // disabled.
    if (temperatureBar)
        temperatureBar->setEnabled(!properties.isEmpty());
    periodicTableMatrix->setStates(atTemperature ? statesOfMatterAtTemperature(m_elementsArray, properties,
                                                                               m_temperatureControl->kelvin())
                                                 : QHash<int, QXStateAtTemperature>());
}

// Looks the text up under the table's key with "Description" added. The single space passed as the
// fallback is trimmed away at the end, so a table without a description leaves the view blank.
void QXPeriodicTableWindowController::showLegendDescription(const std::optional<QString>& key)
{
    if (!legendDescriptionTextView)
        return;
    const QString descriptionKey = key ? *key + QStringLiteral("Description") : QString();
    QString description =
        key ? m_bundle.localizedStringForKeyValueTable(descriptionKey, QStringLiteral(" "), QStringLiteral("PeriodicTablesPlist"))
            : QString();
    // The same conditions as in applyStateTemperature, so this text stands in for the table's own
    // exactly when the cells are coloured by temperature.
    if (isStatesTableCurrent() && m_temperatureControl && !QXElementPropertiesTable::sharedTable().isEmpty()) {
        const QXTemperatureScale scale = m_temperatureControl->scale();
        description = tr("The state of each element at %1 and 101.325 kPa, from its melting and boiling points "
                         "(Blue Obelisk Data Repository); grey where they are not known.")
                          .arg(scale.text(m_temperatureControl->kelvin(), QXExpressionFormatter::sharedInstance().numberFormat()));
    }
    legendDescriptionTextView->setPlainText(description.trimmed());
}

// Names the temperature under the same conditions as showLegendDescription. Both texts go in
// through one arg call, so a "%2" within the table's name would not be taken for a placeholder.
QString QXPeriodicTableWindowController::worksheetTitle() const
{
    // The states at a chosen temperature name it; every other table is its name.
    if (isStatesTableCurrent() && m_temperatureControl && !QXElementPropertiesTable::sharedTable().isEmpty())
        return tr("%1 at %2").arg(currentTableName(), m_temperatureControl->scale().text(m_temperatureControl->kelvin(), QXExpressionFormatter::sharedInstance().numberFormat()));
    return currentTableName();
}

// Builds the picture afresh for each export or print, so it has the current colours and title. It
// refers to the grid and the gradient and must not be kept longer than they live.
QXWorksheetPicture QXPeriodicTableWindowController::worksheetPicture() const
{
    QList<QXLegendTerm> terms;
    // The rows are taken from the legend's model so that the picture has the colours the window
    // shows. Under a property map the model is empty and the gradient is passed instead.
    for (int row = 0; row < m_legendModel.rowCount(); ++row)
        terms.append({m_legendModel.index(row, QXLegendTableModel::ColorColumn).data(Qt::UserRole).value<QColor>(),
                      m_legendModel.index(row, QXLegendTableModel::NameColumn).data().toString()});
    return periodicTablePicture(*periodicTableMatrix, worksheetTitle(),
                                periodicTableMatrix->propertyMap() ? gradientLegend : nullptr, terms);
}

void QXPeriodicTableWindowController::exportTable(QObject*)
{
    if (!window || !periodicTableMatrix)
        return;
    // An empty path means that no file was chosen, and nothing is written or reported.
    const QString path = askForExportPath(window, tr("Export Periodic Table"), tr("periodic-table.png"));
    if (!path.isEmpty())
        exportTableToFile(path);
}

void QXPeriodicTableWindowController::printTable(QObject*)
{
    if (!window || !periodicTableMatrix)
        return;
    // The picture is a temporary, which lasts until this call returns; the preview runs within the
    // call.
    previewAndPrintWorksheetPicture(window, worksheetPicture(), tr("Print Periodic Table"));
}

// Needs the grid to be loaded, as worksheetPicture dereferences it; exportTable tests for that
// beforehand. A failure is shown to the user here and also returned.
bool QXPeriodicTableWindowController::exportTableToFile(const QString& path)
{
    QString error;
    if (exportWorksheetPicture(worksheetPicture(), path, &error))
        return true;
    QMessageBox::warning(window, tr("Export Periodic Table"), tr("The periodic table was not exported: %1.").arg(error));
    return false;
}

// Does nothing for a table of terms, which has no figures to plot.
void QXPeriodicTableWindowController::showPlot(QObject*)
{
    if (!window || !periodicTableMatrix || !periodicTableMatrix->propertyMap())
        return;
    // Built on first use and then kept. As a child of the main window it is destroyed together
    // with it, and its buttons and plot go with their own parent.
    if (!m_plotWindow) {
        // A window of its own above the table, with the plot and its export.
        m_plotWindow = new QWidget(window, Qt::Tool);
        m_plotWindow->setObjectName(QStringLiteral("plotWindow"));
        m_plotWindow->resize(900, 320);
        auto* layout = new QVBoxLayout(m_plotWindow);
        m_plot = new QXPropertyPlot(m_plotWindow);
        layout->addWidget(m_plot);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        auto* printButton = new QPushButton(tr("Print…"), m_plotWindow);
        printButton->setObjectName(QStringLiteral("printPlotButton"));
        printButton->setToolTip(tr("Print the plot on one landscape page"));
        buttons->addWidget(printButton);
        auto* exportButton = new QPushButton(tr("Export…"), m_plotWindow);
        exportButton->setToolTip(tr("Save the plot as a PNG image, SVG drawing or PDF document"));
        buttons->addWidget(exportButton);
        layout->addLayout(buttons);
        connect(printButton, &QPushButton::clicked, this, [this] {
            // The title is read at the click, not when the button is made, because updatePlot
            // changes it with the table.
            previewAndPrintWorksheetPicture(m_plotWindow, m_plot->worksheetPicture(m_plotWindow->windowTitle()),
                                            tr("Print Plot"));
        });
        connect(exportButton, &QPushButton::clicked, this, [this] {
            const QString path = askForExportPath(m_plotWindow, tr("Export Plot"), tr("plot.png"));
            if (!path.isEmpty())
                exportPlotToFile(path);
        });
        // A click on a point chooses its element in the table and describes it.
        connect(m_plot, &QXPropertyPlot::elementChosen, this, [this](int number) {
            int row = 0, column = 0;
            // The number is an atomic number, which the grid's cells carry as their tag. An
            // element without a cell is passed over.
            if (periodicTableMatrix->getRowColumnOfCellWithTag(number, &row, &column)) {
                periodicTableMatrix->selectCellAtRowColumn(row, column);
                showInformationWindowAndReloadData(m_plot);
            }
        });
    }
    // Needed after the window is first built: the earlier calls from switchTable returned at once
    // because there was no plot to fill.
    updatePlot();
    m_plotWindow->show();
    m_plotWindow->raise();
}

bool QXPeriodicTableWindowController::exportPlotToFile(const QString& path)
{
    QString error;
    // m_plot is tested first, and the window title is read only if it is set, since plot and
    // window are created together.
    if (m_plot && exportWorksheetPicture(m_plot->worksheetPicture(m_plotWindow->windowTitle()), path, &error))
        return true;
    QMessageBox::warning(m_plotWindow, tr("Export Plot"), tr("The plot was not exported: %1.").arg(error));
    return false;
}

void QXPeriodicTableWindowController::updatePlot()
{
    // One test covers both pointers, because showPlot creates the plot and its window together.
    if (!m_plot)
        return;
    const QXPropertyMap* map = periodicTableMatrix->propertyMap();
    m_plot->setPropertyMap(map, m_elementsArray, QXElementPropertiesTable::sharedTable(), QXTemperatureScale::chosen());
    m_plotWindow->setWindowTitle(map ? tr("%1 against Atomic Number").arg(currentTableName()) : tr("Plot"));
    // A change to a table of terms hides the plot. Going back to a property map refills it but
    // does not show it again; showPlot does that.
    if (!map)
        m_plotWindow->hide();
}

void QXPeriodicTableWindowController::toggleLegendDrawer(QObject*)
{
    if (legendDrawer)
        legendDrawer->setVisible(!legendDrawer->isVisible());
}

// Opens the panel with whatever it last held, unlike showInformationWindowAndReloadData.
void QXPeriodicTableWindowController::showInformationWindow(QObject* sender)
{
    m_informationWindowController.showWindow(sender);
}

void QXPeriodicTableWindowController::showInformationWindowAndReloadData(QObject* sender)
{
    const QXPeriodicTableButtonCell* cell = periodicTableMatrix ? periodicTableMatrix->selectedCell() : nullptr;
    // Relies on the list being in order of atomic number from 1: tag 26 reads entry 25. Without a
    // selected cell the index is -1, so the panel keeps its contents and is still shown.
    const qsizetype index = (cell ? cell->tag() : 0) - 1;
    if (index >= 0 && index < m_elementsArray.size()) {
        const QXElementSheet sheet = installedElementSheet(m_elementsArray[index].toMap(), m_bundle);
        m_informationWindowController.setElementDescriptionWithHtml(sheet.text(), sheet.html());
    }
    m_informationWindowController.showWindow(sender);
}

void QXPeriodicTableWindowController::showSearchOutcome()
{
    // A search that finds nothing says so in the status line, beside the field it came from.
    const QString text = searchField->text().trimmed();
    const bool none = !text.isEmpty() && periodicTableMatrix->elementsArrayController().arrangedObjects().isEmpty();
    if (none)
        window->statusBar()->showMessage(tr("No element matches \u201c%1\u201d").arg(text));
    else
        window->statusBar()->clearMessage();
    // The same message goes to the field's accessible description, so that assistive technology
    // can read it there. It is read back from the status bar, so it must be set after the message,
    // and it is emptied once the search finds something or is cleared.
    searchField->setAccessibleDescription(none ? window->statusBar()->currentMessage() : QString());
}

void QXPeriodicTableWindowController::searchElements(QObject* sender)
{
    if (periodicTableMatrix)
        periodicTableMatrix->searchElements(sender);
}

// Copies the element the keyboard is on, which need not be the selected one: after moving with the
// arrow keys the user can copy without choosing the cell first.
void QXPeriodicTableWindowController::copy(QObject*)
{
    if (!periodicTableMatrix)
        return;
    const QList<const QXPeriodicTableButtonCell*> cells = periodicTableMatrix->elementCells();
    const int current = periodicTableMatrix->currentElementIndex();
    if (current < 0 || current >= cells.size())
        return;
    // The same step from tag to list as in showInformationWindowAndReloadData: tag 1 is entry 0. A
    // tag outside the list leaves the clipboard as it was.
    const qsizetype index = cells[current]->tag() - 1;
    if (index >= 0 && index < m_elementsArray.size())
        QGuiApplication::clipboard()->setText(
            installedElementSheet(m_elementsArray[index].toMap(), m_bundle).text());
}
