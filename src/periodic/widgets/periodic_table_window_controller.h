// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/widgets/legend_table_model.h"
#include "periodic/widgets/periodic_table_export.h"
#include "periodic/widgets/periodic_table_information_window_controller.h"
#include "platform/bundle.h"
#include "platform/widgets/auxiliary_window_controller.h"
#include "platform/widgets/form_owner.h"
#include "platform/widgets/vk_toolbar_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QObject>
#include <QStringList>
#include <QTableView>
#include <QTextBrowser>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

class QXPeriodicTableMatrix;
class QXGradientLegend;
class QXPropertyPlot;
class QXStateTemperatureControl;
class QDoubleSpinBox;
class QPushButton;
class QSlider;

// Runs the periodic table window: the grid, the table pop-up, the element search, the legend
// drawer and the element information panel. Made at start-up; its window ("PeriodicTableMain")
// loads on first display. Its toolbar ("PeriodicTableToolbar") holds the table pop-up, the search
// field and the legend and information commands.
class QXPeriodicTableWindowController : public QObject,
                                        public platform::FormOwner,
                                        public platform::AuxiliaryWindowController,
                                        public VKToolbarDelegate {
    Q_OBJECT
    Q_PROPERTY(QStringList currentLegendTerms READ currentLegendTerms WRITE setCurrentLegendTerms NOTIFY currentLegendTermsChanged)
public:
    // Reads nothing yet: "Legends" and "Elements" are read when the window first loads. The
    // window's form and texts come from bundle.
    explicit QXPeriodicTableWindowController(const platform::Bundle& bundle, QObject* parent = nullptr);
    ~QXPeriodicTableWindowController() override;

    // Registers "LocalizeLegendStrings" and "ColorFromLegendTerm"; runs once, when the first
    // window loads.
    static void initializeClass();

    // Loads the window on first use, then brings it to the front.
    void showWindow(QObject* sender) override;
    bool isWindowLoaded() const { return bool(m_window); }

    void switchTable(QObject* sender);
    // The selected table key; none when no table is selected.
    std::optional<QString> currentPeriodicTableKey() const;
    QStringList currentLegendTerms() const;
    void setCurrentLegendTerms(const QStringList& terms);

    QLineEdit* elementsSearchField() const { return searchField; }
    QComboBox* periodicTablePopUpButton() const { return tableMenu; }

    void toggleLegendDrawer(QObject* sender);
    // Asks for a file (in the folder used last) and writes the table with its title and legend
    // there: a PNG image, an SVG drawing or a PDF page.
    void exportTable(QObject* sender);
    // The writing itself; false (the reason shown to the user) when the file cannot be written.
    bool exportTableToFile(const QString& path);
    // Shows the table's page in a print preview, from which it prints on one landscape page.
    void printTable(QObject* sender);
    // The table as exported and printed: its title ("States of Matter at 600 K"), the grid and
    // its legend.
    QXWorksheetPicture worksheetPicture() const;
    QString worksheetTitle() const;
    // Writes the plot with its title; false (the reason shown to the user) when it cannot.
    bool exportPlotToFile(const QString& path);
    // Shows the current property map's figures against atomic number in a window of their own.
    void showPlot(QObject* sender);
    QWidget* plotWindow() const { return m_plotWindow; }
    QXPropertyPlot* propertyPlot() const { return m_plot; }
    void showInformationWindow(QObject* sender);
    void showInformationWindowAndReloadData(QObject* sender);
    void searchElements(QObject* sender);
    // Puts the information text of the element the grid's keyboard is on on the clipboard.
    void copy(QObject* sender);

    QXPeriodicTableInformationWindowController& informationWindowController() { return m_informationWindowController; }
    QXLegendTableModel& legendModel() { return m_legendModel; }

    // The toolbar's delegate: this controller's actions and its two views.
    std::function<void(QObject* sender)> toolbarAction(const QString& name) override;
    QWidget* toolbarView(const QString& operation) override;

    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;
    QObject* actionContext() override { return this; }

    // Outlets, connected by the window's form.
    QMainWindow* window = nullptr;
    QLineEdit* searchField = nullptr;
    QComboBox* tableMenu = nullptr;
    QXPeriodicTableMatrix* periodicTableMatrix = nullptr;
    QDockWidget* legendDrawer = nullptr;
    QTableView* legendTableView = nullptr;
    QTextBrowser* legendDescriptionTextView = nullptr;
    QXGradientLegend* gradientLegend = nullptr;
    QCheckBox* showValuesCheckBox = nullptr;
    QPushButton* plotButton = nullptr;
    QWidget* temperatureBar = nullptr;
    QSlider* temperatureSlider = nullptr;
    QDoubleSpinBox* temperatureField = nullptr;
    QComboBox* temperatureScaleMenu = nullptr;
    QPushButton* roomTemperatureButton = nullptr;
    // Builds the window's toolbar.
    VKToolbarFactory toolbarFactory;

Q_SIGNALS:
    void currentLegendTermsChanged();

private:
    void windowDidLoad();
    void fillTableMenu();
    void showLegendDescription(const std::optional<QString>& key);
    // The states table at the control's temperature; the records' own states without the
    // repository's figures.
    void applyStateTemperature();
    void showSearchOutcome();
    bool isStatesTableCurrent() const;
    QString currentTableName() const;

public:
    // The temperature the states table shows (none before the window loads).
    QXStateTemperatureControl* stateTemperatureControl() const { return m_temperatureControl; }

private:
    QXStateTemperatureControl* m_temperatureControl = nullptr;
    void updatePlot();
    QWidget* m_plotWindow = nullptr;  // owned by the window
    QXPropertyPlot* m_plot = nullptr;

    platform::Bundle m_bundle;
    QVariantMap m_legendsDictionary;  // read with the window
    QVariantList m_elementsArray;  // the grid's own list of the elements
    QStringList VK_currentLegend;
    QXLegendTableModel m_legendModel;
    QXPeriodicTableInformationWindowController m_informationWindowController;
    // The pop-up and the search field once the form is loaded: the toolbar only borrows them.
    std::vector<std::unique_ptr<QWidget>> m_toolbarViews;
    std::unique_ptr<QWidget> m_window;  // the form's window
};
