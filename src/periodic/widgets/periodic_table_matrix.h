// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/color_maps.h"
#include "periodic/element_search.h"
#include "periodic/family_labels.h"
#include "periodic/property_maps.h"
#include "periodic/state_of_matter.h"
#include "periodic/widgets/periodic_table_button_cell.h"
#include "platform/bundle.h"
#include "platform/widgets/form_owner.h"

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

inline constexpr double ORV_FAMILY_LABEL_SIZE = 12.0;
inline constexpr double ORV_PERIOD_LABEL_SIZE = 12.0;

// The periodic table grid: 11 by 19 painted cells placed by the layout files, tinted by the
// current table's colour scheme, marked by the element search, joined by two connector curves
// and labelled with the period numbers and group labels. Clicking an element cell, or pressing
// Enter or Space on it, selects it and sends the grid's action; Tab and the arrow keys walk the
// element cells.
class QXPeriodicTableMatrix : public QWidget, public platform::AwakeFromNib {
    Q_OBJECT
    Q_PROPERTY(QStringList periodicTableKeys READ periodicTableKeys WRITE setPeriodicTableKeys NOTIFY periodicTableKeysChanged)
public:
    // Reads "PeriodicTables" and "FamilyLabels"; the rest of the set-up waits for awakeFromNib.
    explicit QXPeriodicTableMatrix(QWidget* parent = nullptr);

    // Registers "PeriodicTableKeyToNameLocalizer"; runs once, on first use of the class.
    static void initializeClass();

    // The bundle the grid's texts come from (the default table's name, legend terms, atomic
    // weights as written); its window controller hands it in when the form binds the grid,
    // before awakeFromNib. Without one the texts are their keys.
    void setBundle(const platform::Bundle& bundle) { m_bundle = bundle; }

    // Reads the colours and the elements, makes the default table's scheme current (without
    // recolouring) and builds the grid.
    void awakeFromNib() override;
    void prepareCells();

    QXElementsArrayController& elementsArrayController() { return m_elementsArrayController; }

    QStringList periodicTableKeys() const;
    void setPeriodicTableKeys(const QStringList& keys);
    std::optional<QXColorScheme> currentColorScheme() const;
    void setCurrentColorScheme(const std::optional<QXColorScheme>& scheme);
    const QXElementColorMap& elementColorMap() const { return VK_elementColorMap; }
    const QVariantMap& colorsDict() const { return m_colorsDict; }
    const QList<QXFamilyLabel>& familyLabels() const { return m_familyLabels; }
    static QString currentKey();

    void changeCurrentColorSchemeWithKey(const QString& key);
    void reloadCellColors();

    // Colours the cells by a property map's figures (opaque, on its gradient, "no data" grey for
    // an element without a figure) instead of the current scheme; none goes back to the scheme.
    // Both take effect at the next reloadCellColors.
    void setPropertyMap(const QXPropertyMap* map);
    const QXPropertyMap* propertyMap() const { return m_propertyMap; }
    // The span of the property map's figures over the elements; none without a map or figures.
    std::optional<QXValueRange> propertyMapRange() const { return m_propertyRange; }
    // Whether each cell shows its element's figure under the symbol.
    void setShowsValues(bool shows);
    bool showsValues() const { return m_showsValues; }
    // States that take the place of the records' own terms under the states table (by atomic
    // number): the states at a chosen temperature. Empty: the records' terms.
    void setStates(const QHash<int, QXStateAtTemperature>& states);
    // The current table's word for the element: its term's display name, or its figure with unit
    // under a property map (a dash for none).
    QString currentTableTextOfElement(const QVariantMap& record) const;
    // Marks the hits of the search whose text is the sender's "text" property.
    void searchElements(QObject* sender);

    int numberOfRows() const;
    int numberOfColumns() const;
    QSize cellSize() const { return m_cellSize; }
    QRectF cellFrameAtRowColumn(int row, int column) const;
    const QXPeriodicTableButtonCell* cellAtRowColumn(int row, int column) const;
    // The first cell tagged so, in row-major order; false when there is none.
    bool getRowColumnOfCellWithTag(int tag, int* row, int* column) const;
    // The cells holding an element, in layout order.
    QList<const QXPeriodicTableButtonCell*> elementCells() const;

    // The grid as a worksheet shows it, in the grid's own coordinates: every cell, the connectors
    // and the labels in palette's colours, as paths and text only, without the keyboard's frame
    // or a pressed cell.
    void paintGrid(QPainter& painter, const QPalette& palette) const;
    // Where the cells and their labels lie.
    QRectF gridBounds() const;

    void recalculateConnectorPaths();
    const QPainterPath& connector1() const { return m_connector1; }
    const QPainterPath& connector2() const { return m_connector2; }

    // The last cell clicked or chosen with the keyboard; its tag is the element's atomic number.
    const QXPeriodicTableButtonCell* selectedCell() const;
    void selectCellAtRowColumn(int row, int column);
    // The cell the keyboard is on: an index into elementCells(), or -1.
    int currentElementIndex() const { return m_currentElement; }
    void setCurrentElementIndex(int index);
    QRectF elementCellFrame(int index) const;

    // The grid's action, sent with the grid as sender when an element cell is chosen.
    void setAction(std::function<void(QObject* sender)> action) { m_action = std::move(action); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void periodicTableKeysChanged();
    void currentElementChanged(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A grid that leaves the screen lets go of what it drew once to draw faster (the connectors'
    // picture, the laid-out labels and cell titles); the next paint makes them again.
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The key's text in the bundle's table; the key itself without a bundle.
    QString localizedString(const QString& key, const QString& table) const;
    // On screen the connectors come from an image drawn once; elsewhere they are paths.
    void drawGrid(QPainter& painter, const QPalette& palette, bool onScreen) const;
    void drawConnectors(QPainter& painter, bool onScreen) const;
    void strokeConnectors(QPainter& painter) const;
    void drawPeriodLabels(QPainter& painter, const QPalette& palette) const;
    void drawFamilyLabels(QPainter& painter, const QPalette& palette) const;
    void drawKeyboardFocus(QPainter& painter) const;
    void prepareLabels() const;
    int cellIndexAt(const QPointF& point) const;
    bool isClickable(int cellIndex) const;
    void setCellSize(const QSize& size);
    void sendAction();
    // The element cell that an arrow key leads to from the current one; -1 when none.
    int elementIndexInDirection(int rowStep, int columnStep) const;
    int elementIndexAt(int row, int column) const;

    QXElementsArrayController m_elementsArrayController;
    QStringList VK_periodicTableKeys;
    std::optional<QXColorScheme> VK_currentColorScheme;
    QXElementColorMap VK_elementColorMap;
    QList<QXFamilyLabel> m_familyLabels;
    QVariantMap m_colorsDict;
    std::optional<platform::Bundle> m_bundle;
    QPainterPath m_connector1;
    QPainterPath m_connector2;
    // The stroked connectors, drawn once per geometry; the labels laid out once per font.
    mutable QImage m_connectorImage;
    mutable QPoint m_connectorImageOrigin;
    struct PeriodLabel {
        QStaticText text;
        QSizeF size;
    };
    struct PreparedLabel {
        std::vector<QStaticText> lines;
        QSizeF storedSize;
        double lineHeight = 0.0;
        int row = 0;
        int column = 0;
    };
    struct LabelCache {
        QFont periodFont;
        QFont familyFont;
        std::vector<PeriodLabel> periods;
        std::vector<PreparedLabel> family;
    };
    mutable std::optional<LabelCache> m_labels;  // none until the labels are drawn
    // Every grid cell in row-major order, and the positions of those holding an element.
    std::vector<QXPeriodicTableButtonCell> m_cells;
    QList<int> m_elementCells;

    QSize m_cellSize;
    int m_pressedCell = -1;
    bool m_pressedInside = false;
    int m_selectedCell = -1;
    int m_currentElement = -1;
    std::function<void(QObject*)> m_action;
    const QXPropertyMap* m_propertyMap = nullptr;
    std::optional<QXValueRange> m_propertyRange;
    bool m_showsValues = false;
    QHash<int, QXStateAtTemperature> m_states;
};
