// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_matrix.h"

#include "numbers/expression_formatter.h"
#include "periodic/element_information.h"
#include "periodic/element_sheet.h"
#include "periodic/grid_layout.h"
#include "periodic/localized_strings.h"
#include "periodic/periodic_geometry.h"
#include "periodic/periodic_resources.h"
#include "periodic/value_transformers.h"
#include "platform/bundle.h"
#include "platform/main_thread.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>
#include <mutex>

// Shows the periodic table as a grid of cells, colours them by a scheme, a property or the states
// of matter, and paints them on screen or through another painter. awakeFromNib reads the
// resources and prepareCells builds the grid; until then there are no cells and the row and column
// counts are zero. Setters for the scheme, property map and states only store their value, and
// reloadCellColors brings it to the cells. Cells are addressed by row and column or by element
// index, a position in m_elementCells. Connector curves and labels are cached between paints and
// dropped when hidden.
void QXPeriodicTableMatrix::initializeClass()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QXValueTransformer::setValueTransformerForName(
            std::make_shared<ORVArrayLocalizationValueTransformer>(QStringLiteral("PeriodicTablesPlist")),
            QStringLiteral("PeriodicTableKeyToNameLocalizer"));
    });
}

QXPeriodicTableMatrix::QXPeriodicTableMatrix(QWidget* parent) : QWidget(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    initializeClass();
    setObjectName(QStringLiteral("periodicTableMatrix"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Periodic table"));
    for (const QVariant& key : periodic_resources::readArray(QStringLiteral("PeriodicTables")))
        VK_periodicTableKeys.append(key.toString());
    m_familyLabels = familyLabelsFromEntries(periodic_resources::readArray(QStringLiteral("FamilyLabels")));
}

// The order matters: the colour map must be filled before a scheme is looked up in it, and the
// element records must be in the controller before prepareCells hands them to the cells.
void QXPeriodicTableMatrix::awakeFromNib()
{
    m_colorsDict = periodic_resources::readDictionary(QStringLiteral("PeriodicTableColors"));
    VK_elementColorMap = elementColorMapFromColorsDict(m_colorsDict);
    const QString defaultKey = QStringLiteral("ORVDefaultPeriodicTable");
    // The default scheme's key is itself looked up in the string table, and without a bundle the
    // lookup returns the key unchanged.
    changeCurrentColorSchemeWithKey(localizedString(defaultKey, QStringLiteral("PeriodicTablesPlist")));
    m_connector1 = QPainterPath();
    m_connector2 = QPainterPath();
    const platform::Bundle bundle = m_bundle.value_or(platform::Bundle::mainBundle());
    m_elementsArrayController.setContent(
        localizedElementRecords(bundle, periodic_resources::readArray(QStringLiteral("Elements"))));
    prepareCells();
}

// Builds the whole grid anew from one bordered prototype. Selection and current element are reset,
// because their indices belong to the former layout.
void QXPeriodicTableMatrix::prepareCells()
{
    QXPeriodicTableButtonCell prototype;
    prototype.activateNormalCellProfile();
    prototype.setBordered(true);

    m_cellSize = initialCellSizeForFrame(QSizeF(size()));
    m_cells.assign(QXPeriodicTableCellCount, prototype);
    m_elementCells.clear();
    m_selectedCell = -1;
    m_currentElement = -1;

    // One number for each cell, row by row: 0 makes a blank cell that is disabled and transparent,
    // a positive number places that element, and a negative number leaves the plain prototype.
    const QList<int> assignment = gridAssignmentFromLayout(
        periodic_resources::readArray(QStringLiteral("ExperimentalSymbols")),
        periodic_resources::readArray(QStringLiteral("ExperimentalGroups")),
        periodic_resources::readArray(QStringLiteral("ExperimentalPeriods")));
    // Records are taken by position, number 26 from records[25], so the list must be complete and
    // in order of element number at this point.
    const QVariantList& records = m_elementsArrayController.arrangedObjects();
    for (int index = 0; index < QXPeriodicTableCellCount; ++index) {
        const int number = assignment[index];
        QXPeriodicTableButtonCell& cell = m_cells[std::size_t(index)];
        if (number == 0) {
            cell.setEnabled(false);
            cell.setTransparent(true);
        } else if (number > 0) {
            // The tag is what getRowColumnOfCellWithTag searches for, so the connectors find their
            // ends by element number.
            cell.setTag(number);
            // A layout naming an element beyond the file keeps the tag but shows no element.
            const QVariantMap record = number <= records.size() ? records[number - 1].toMap() : QVariantMap();
            cell.setRepresentedObject(record);
            cell.setTitle(record.value(QStringLiteral("elementNumber")).toString(),
                          record.value(QStringLiteral("elementSymbol")).toString());
            cell.setBordered(true);
            // Cells are appended in grid order, so an element index counts along the rows and is
            // not the element number.
            m_elementCells.append(index);
        }
    }
    // Needs the tags and the cell size, so it runs after the loop.
    recalculateConnectorPaths();
    update();
}

QStringList QXPeriodicTableMatrix::periodicTableKeys() const
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    return VK_periodicTableKeys;
}

void QXPeriodicTableMatrix::setPeriodicTableKeys(const QStringList& keys)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (keys == VK_periodicTableKeys)
        return;
    VK_periodicTableKeys = keys;
    Q_EMIT periodicTableKeysChanged();
}

std::optional<QXColorScheme> QXPeriodicTableMatrix::currentColorScheme() const
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    return VK_currentColorScheme;
}

void QXPeriodicTableMatrix::setCurrentColorScheme(const std::optional<QXColorScheme>& scheme)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    VK_currentColorScheme = scheme;
}

QString QXPeriodicTableMatrix::currentKey()
{
    return QString::fromLatin1("ORVBasicPeriodicTable");
}

// An unknown key clears the scheme. The cells keep their colours until reloadCellColors runs.
void QXPeriodicTableMatrix::changeCurrentColorSchemeWithKey(const QString& key)
{
    const auto scheme = VK_elementColorMap.constFind(key);
    setCurrentColorScheme(scheme == VK_elementColorMap.cend() ? std::nullopt : std::optional<QXColorScheme>(*scheme));
}

// Gives each element cell its colour from the first source that applies: the property map, then
// the states at a temperature, then the scheme's own colours. currentTableTextOfElement follows
// the same order, so the tooltip speaks of what the colours show; change both together.
void QXPeriodicTableMatrix::reloadCellColors()
{
    const std::optional<QXColorScheme> scheme = currentColorScheme();
    const QXElementPropertiesTable& properties = QXElementPropertiesTable::sharedTable();
    const QXTemperatureScale scale = QXTemperatureScale::chosen();
    // The range spans the controller's whole content and not its arranged objects, so a search
    // does not shift the gradient.
    m_propertyRange = m_propertyMap ? propertyRange(*m_propertyMap, m_elementsArrayController.content(), properties)
                                    : std::nullopt;
    // States count only while the scheme for states of matter is chosen; with another scheme they
    // stay stored but unused.
    const bool statesAtTemperature =
        scheme && !m_states.isEmpty() && scheme->name == QLatin1String(ORVStatesOfMatterPeriodicTable);
    for (int index : std::as_const(m_elementCells)) {
        QXPeriodicTableButtonCell& cell = m_cells[std::size_t(index)];
        const int number = cell.representedObject().value(QStringLiteral("elementNumber")).toInt();
        cell.setTintOpaque(m_propertyMap != nullptr);
        // Cleared for each cell first, so figures of an earlier property map do not remain when
        // the map or the values are switched off.
        cell.setValueText(QString());
        if (m_propertyMap) {
            const std::optional<double> value =
                m_propertyMap->value(cell.representedObject(), properties.propertiesOfElement(number));
            // The no-data colour serves both an element without a value and a map for which no
            // range could be found.
            cell.setBackgroundColor(colorFromRgb(value && m_propertyRange ? gradientColorForValue(*value, *m_propertyRange)
                                                                          : noDataColor()));
            if (m_showsValues)
                cell.setValueText(value ? propertyValueText(*m_propertyMap, *value, propertyFigureIsEstimate(*m_propertyMap, number),
                                                            scale, false, QXExpressionFormatter::sharedInstance().numberFormat())
                                        : QString::fromUtf16(QXNoValueText));
        } else if (statesAtTemperature) {
            // An element missing from the states gets a default one. A term that has no colour in
            // the scheme sets no background colour.
            const auto color = scheme->colors.constFind(m_states.value(number).term);
            cell.setBackgroundColor(color == scheme->colors.cend() ? std::nullopt
                                                                   : std::optional<QColor>(colorFromRgb(*color)));
        } else {
            cell.takeColorFromColorMap(scheme ? &*scheme : nullptr);
        }
    }
    update();
}

// Only the pointer is kept, so the map must outlive its use here. Null returns the cells to the
// scheme at the next reloadCellColors.
void QXPeriodicTableMatrix::setPropertyMap(const QXPropertyMap* map)
{
    m_propertyMap = map;
}

void QXPeriodicTableMatrix::setShowsValues(bool shows)
{
    if (shows == m_showsValues)
        return;
    m_showsValues = shows;
    // Values are written on the cells only under a property map, so without one there is nothing
    // to refresh.
    if (m_propertyMap)
        reloadCellColors();
}

// The tooltip uses the new states at once, while the colours follow at the next reloadCellColors.
void QXPeriodicTableMatrix::setStates(const QHash<int, QXStateAtTemperature>& states)
{
    m_states = states;
}

// The key also serves as the fallback text, so a missing translation shows the key and not an
// empty string.
QString QXPeriodicTableMatrix::localizedString(const QString& key, const QString& table) const
{
    return m_bundle ? m_bundle->localizedStringForKeyValueTable(key, key, table) : key;
}

// Returns the text for the tooltip's last line, in the same order of sources as reloadCellColors.
// Empty when there is no scheme or the record has no term for it, in which case the caller adds no
// line.
QString QXPeriodicTableMatrix::currentTableTextOfElement(const QVariantMap& record) const
{
    const int number = record.value(QStringLiteral("elementNumber")).toInt();
    if (m_propertyMap) {
        const std::optional<double> value =
            m_propertyMap->value(record, QXElementPropertiesTable::sharedTable().propertiesOfElement(number));
        return tr("%1: %2").arg(propertyTitleText(*m_propertyMap),
                                value ? propertyValueText(*m_propertyMap, *value,
                                                          propertyFigureIsEstimate(*m_propertyMap, number),
                                                          QXTemperatureScale::chosen(), true, QXExpressionFormatter::sharedInstance().numberFormat())
                                      : QString::fromUtf16(QXNoValueText));
    }
    const std::optional<QXColorScheme> scheme = currentColorScheme();
    if (!scheme)
        return {};
    const auto termName = [this](const QString& term) { return localizedString(term, QStringLiteral("LegendsPlist")); };
    if (!m_states.isEmpty() && scheme->name == QLatin1String(ORVStatesOfMatterPeriodicTable)) {
        const QXStateAtTemperature state = m_states.value(number);
        return stateOfMatterText(state, termName(state.term));
    }
    const QString term = record.value(scheme->name).toString();
    return term.isEmpty() ? QString() : termName(term);
}

bool QXPeriodicTableMatrix::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Hovering over an element names it, with its number, mass and the current table's word.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = cellIndexAt(QPointF(help->pos()));
    const QXPeriodicTableButtonCell* cell = index >= 0 ? &m_cells[std::size_t(index)] : nullptr;
    if (!cell || cell->isTransparent() || cell->representedObject().isEmpty()) {
        // Takes away a tip left over from another cell. An ignored help event can still be offered
        // to the parent widget.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QVariantMap& record = cell->representedObject();
    QString text = tr("%1 (%2), %3\nmass: %4")
                       .arg(record.value(QStringLiteral("elementName")).toString(),
                            record.value(QStringLiteral("elementSymbol")).toString(),
                            record.value(QStringLiteral("elementNumber")).toString(),
                            m_bundle ? elementAtomicWeightText(record, *m_bundle, QXExpressionFormatter::sharedInstance().numberFormat())
                                     : atomicWeightText(record.value(QStringLiteral("mass")), QXExpressionFormatter::sharedInstance().numberFormat()));
    const QString word = currentTableTextOfElement(record);
    if (!word.isEmpty())
        text += u'\n' + word;
    // The cell's frame is passed along so that the tip disappears as soon as the pointer leaves
    // that cell.
    QToolTip::showText(help->globalPos(), text, this, cellFrameAtRowColumn(index / QXPeriodicTableColumnCount,
                                                                            index % QXPeriodicTableColumnCount).toRect());
    return true;
}

// Does no searching itself: the controller's arranged objects are taken as the hits, so they must
// be filtered before this is called. Without a sender, or with an empty text property, each
// element cell returns to its normal look.
void QXPeriodicTableMatrix::searchElements(QObject* sender)
{
    const QString text = sender ? sender->property("text").toString() : QString();
    const QVariantList& hits = m_elementsArrayController.arrangedObjects();
    for (int index : std::as_const(m_elementCells)) {
        QXPeriodicTableButtonCell& cell = m_cells[std::size_t(index)];
        if (text.isEmpty())
            cell.activateNormalCellProfile();
        else if (hits.contains(QVariant(cell.representedObject())))
            cell.activateFocusedCellProfile();
        else
            cell.activateExcludedCellProfile();
    }
    update();
}

// Zero until the cells are built, which makes cellAtRowColumn refuse all positions and keeps the
// drawing loop from reading an empty vector.
int QXPeriodicTableMatrix::numberOfRows() const
{
    return m_cells.empty() ? 0 : QXPeriodicTableRowCount;
}

int QXPeriodicTableMatrix::numberOfColumns() const
{
    return m_cells.empty() ? 0 : QXPeriodicTableColumnCount;
}

QRectF QXPeriodicTableMatrix::cellFrameAtRowColumn(int row, int column) const
{
    return cellFrame(row, column, m_cellSize);
}

// Null outside the grid. The pointer leads into m_cells, so do not keep it across prepareCells,
// which refills that vector.
const QXPeriodicTableButtonCell* QXPeriodicTableMatrix::cellAtRowColumn(int row, int column) const
{
    if (row < 0 || row >= numberOfRows() || column < 0 || column >= numberOfColumns())
        return nullptr;
    return &m_cells[std::size_t(row * QXPeriodicTableColumnCount + column)];
}

// Finds the first match in grid order. On false, row and column are left as they were; both
// pointers must be valid.
bool QXPeriodicTableMatrix::getRowColumnOfCellWithTag(int tag, int* row, int* column) const
{
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        if (m_cells[index].tag() == tag) {
            *row = int(index) / QXPeriodicTableColumnCount;
            *column = int(index) % QXPeriodicTableColumnCount;
            return true;
        }
    }
    return false;
}

// The position in this list is the element index that setCurrentElementIndex and elementCellFrame
// take.
QList<const QXPeriodicTableButtonCell*> QXPeriodicTableMatrix::elementCells() const
{
    QList<const QXPeriodicTableButtonCell*> cells;
    cells.reserve(m_elementCells.size());
    for (int index : m_elementCells)
        cells.append(&m_cells[std::size_t(index)]);
    return cells;
}

void QXPeriodicTableMatrix::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The caches are only needed for painting and are built again by the next paint.
    m_connectorImage = QImage();
    m_labels.reset();
    for (QXPeriodicTableButtonCell& cell : m_cells)
        cell.releaseTitleLayout();
}

// Must follow each change of layout or cell size, since the curves are computed from the cell
// frames. The image of the old curves is dropped at the same time.
void QXPeriodicTableMatrix::recalculateConnectorPaths()
{
    m_connectorImage = QImage();
    const auto connect = [this](QPainterPath& path, int tagA, int tagB, double fraction1, double fraction2) {
        // Cleared before the search, so that a layout lacking one of the ends does not keep its
        // former curve.
        path.clear();
        int rowA = 0, columnA = 0, rowB = 0, columnB = 0;
        if (!getRowColumnOfCellWithTag(tagA, &rowA, &columnA) || !getRowColumnOfCellWithTag(tagB, &rowB, &columnB))
            return;  // a layout without both ends draws no connector
        const QXConnectorCurve curve = connectorCurve(cellFrameAtRowColumn(rowA, columnA),
                                                      cellFrameAtRowColumn(rowB, columnB), fraction1, fraction2);
        path.moveTo(curve.start);
        path.cubicTo(curve.control1, curve.control2, curve.end);
    };
    connect(m_connector1, 56, 57, 4.0 / 6.0, 3.0 / 6.0);
    connect(m_connector2, 88, 89, 3.0 / 6.0, 2.0 / 6.0);
}

const QXPeriodicTableButtonCell* QXPeriodicTableMatrix::selectedCell() const
{
    return m_selectedCell >= 0 ? &m_cells[std::size_t(m_selectedCell)] : nullptr;
}

// A blank cell can be selected too, but only an element cell moves the current element; otherwise
// the former one stays current. Positions outside the grid are ignored.
void QXPeriodicTableMatrix::selectCellAtRowColumn(int row, int column)
{
    if (!cellAtRowColumn(row, column))
        return;
    m_selectedCell = row * QXPeriodicTableColumnCount + column;
    const int element = int(m_elementCells.indexOf(m_selectedCell));
    if (element >= 0)
        setCurrentElementIndex(element);
}

// -1 means no current element. Other indices out of range, and the present one, are ignored, so
// the signal comes only with a real change.
void QXPeriodicTableMatrix::setCurrentElementIndex(int index)
{
    if (index < -1 || index >= m_elementCells.size() || index == m_currentElement)
        return;
    m_currentElement = index;
    update();
    Q_EMIT currentElementChanged(index);
    // Assistive technology is told only while the table has the focus, as the event reports that
    // the focus moved to this child.
    if (index >= 0 && hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

QRectF QXPeriodicTableMatrix::elementCellFrame(int index) const
{
    if (index < 0 || index >= m_elementCells.size())
        return {};
    const int cell = m_elementCells[index];
    return cellFrameAtRowColumn(cell / QXPeriodicTableColumnCount, cell % QXPeriodicTableColumnCount);
}

QSize QXPeriodicTableMatrix::sizeHint() const
{
    return {1000, 560};
}

// Neighbouring cells share one point of border, so 19 columns need 19 * 39 + 1 = 742 points and 11
// rows need 11 * 43 + 1 = 474.
QSize QXPeriodicTableMatrix::minimumSizeHint() const
{
    // Cells of 40 by 44 points: room for the two-line group labels beside the cells they label.
    return {19 * 39 + 1, 11 * 43 + 1};
}

void QXPeriodicTableMatrix::setCellSize(const QSize& size)
{
    m_cellSize = size;
    recalculateConnectorPaths();
    update();
}

void QXPeriodicTableMatrix::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the cells exist there is nothing to fit; prepareCells takes the widget's size at that
    // time itself.
    if (!m_cells.empty())
        setCellSize(autosizedCellSizeForFrame(QSizeF(size())));
}

void QXPeriodicTableMatrix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawGrid(painter, palette(), true);
    // Drawn last so that the focus frame lies over the cells and labels.
    drawKeyboardFocus(painter);
}

// Draws the grid for another painter, such as an export, with the palette given by the caller. The
// pressed highlight and the focus frame are left out, and the painter's state is put back
// afterwards.
void QXPeriodicTableMatrix::paintGrid(QPainter& painter, const QPalette& palette) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawGrid(painter, palette, false);
    painter.restore();
}

QRectF QXPeriodicTableMatrix::gridBounds() const
{
    // Without this check the last row and column would be -1 and give a meaningless frame.
    if (m_cells.empty())
        return {};
    // The first and last cells are opposite corners of the grid, so their union covers all cells.
    return cellFrameAtRowColumn(0, 0) | cellFrameAtRowColumn(numberOfRows() - 1, numberOfColumns() - 1);
}

void QXPeriodicTableMatrix::drawGrid(QPainter& painter, const QPalette& palette, bool onScreen) const
{
    // Made once from the given palette and shared by the cells, so the theme on screen does not
    // decide the titles' look elsewhere.
    const QXCellTitleStyle style = QXCellTitleStyle::current(palette);
    for (int row = 0; row < numberOfRows(); ++row) {
        for (int column = 0; column < numberOfColumns(); ++column) {
            const int index = row * QXPeriodicTableColumnCount + column;
            // A cell looks pressed only on screen and only while the pointer is still inside it.
            const bool highlighted = onScreen && index == m_pressedCell && m_pressedInside;
            m_cells[std::size_t(index)].drawWithFrame(painter, cellFrameAtRowColumn(row, column), highlighted, style);
        }
    }
    // Connectors and labels come after the cells, which would otherwise paint over them.
    drawConnectors(painter, onScreen);
    drawPeriodLabels(painter, palette);
    drawFamilyLabels(painter, palette);
}

void QXPeriodicTableMatrix::strokeConnectors(QPainter& painter) const
{
    // A soft shadow below and to the left of each curve, then the curve itself.
    painter.save();
    painter.translate(-2.0, 2.0);
    // The strokes lie on one another, the widest being the faintest, so the shadow darkens towards
    // its middle: 8% at the rim, about 19% further in and about 35% at the centre (1 - 0.92 * 0.88
    // * 0.8).
    for (const auto& [width, alpha] : {std::pair{4.0, 0.08}, std::pair{2.5, 0.12}, std::pair{1.0, 0.2}}) {
        painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, float(alpha)), width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(m_connector1);
        painter.drawPath(m_connector2);
    }
    // Takes back the shift, so the curve itself runs exactly between the cells. The pen set below
    // stays on the painter, which is why drawConnectors saves it first.
    painter.restore();
    painter.setPen(QPen(QColor(Qt::darkGray), 1.0));
    painter.drawPath(m_connector1);
    painter.drawPath(m_connector2);
}

void QXPeriodicTableMatrix::drawConnectors(QPainter& painter, bool onScreen) const
{
    if (m_connector1.isEmpty() && m_connector2.isEmpty())
        return;
    // Other painters get the strokes themselves and not a copied image, so the curves keep the
    // target's own resolution. The brush is removed because drawPath would fill the open curves.
    if (!onScreen) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        strokeConnectors(painter);
        painter.restore();
        return;
    }
    // The stroked curves with their shadow are drawn once per geometry into an image of their
    // own; each repaint only copies it.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Also rebuilt when the pixel ratio changes, as when the window moves to a screen of another
    // density, because the old image would look blurred or too fine.
    if (m_connectorImage.isNull() || m_connectorImage.devicePixelRatio() != ratio) {
        // The shadow reaches 4 points from the curve, 2 for its shift and 2 for half its widest
        // pen, so a margin of 6 leaves room for smoothed edges. An empty path adds nothing to the
        // union.
        const QRectF bounds = (m_connector1.boundingRect() | m_connector2.boundingRect()).adjusted(-6, -6, 6, 6);
        m_connectorImageOrigin = bounds.topLeft().toPoint();
        // The extra pixel makes up for rounding: 100.3 by 40.2 points at a ratio of 1.5 round to
        // 150 by 60 pixels, and the image gets 151 by 61.
        QImage image((bounds.size() * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter curves(&image);
        curves.setRenderHint(QPainter::Antialiasing);
        // Uses the same rounded origin as drawImage below, so the copied curves land where strokes
        // drawn directly would.
        curves.translate(-QPointF(m_connectorImageOrigin));
        strokeConnectors(curves);
        curves.end();
        m_connectorImage = image;
    }
    painter.drawImage(m_connectorImageOrigin, m_connectorImage);
}

// Fills the label cache if it is empty or a system font has changed. Cell size plays no part in
// it, so resizing keeps the cache and only the drawing functions work out positions.
void QXPeriodicTableMatrix::prepareLabels() const
{
    const QFont periodFont = systemFontOfSize(ORV_PERIOD_LABEL_SIZE);
    const QFont familyFont = systemFontOfSize(ORV_FAMILY_LABEL_SIZE);
    if (m_labels && m_labels->periodFont == periodFont && m_labels->familyFont == familyFont)
        return;
    m_labels = LabelCache{periodFont, familyFont, {}, {}};
    const QFontMetricsF periodMetrics(periodFont);
    for (int period = 1; period <= 7; ++period)
        m_labels->periods.push_back({preparedStaticText(QString::number(period), periodFont),
                                    periodMetrics.size(0, QString::number(period))});
    const QFontMetricsF familyMetrics(familyFont);
    for (const QXFamilyLabel& label : m_familyLabels) {
        // The size is measured from the stored one-line form, while the drawn lines come from the
        // text split at its line breaks; drawFamilyLabels needs both.
        PreparedLabel prepared{{}, familyMetrics.size(0, label.storedLabel), familyMetrics.height(),
                                     label.row, label.column};
        for (const QString& line : label.text.split(QLatin1Char('\n')))
            prepared.lines.push_back(preparedStaticText(line, familyFont));
        m_labels->family.push_back(prepared);
    }
}

void QXPeriodicTableMatrix::drawPeriodLabels(QPainter& painter, const QPalette& palette) const
{
    prepareLabels();
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(m_labels->periodFont);
    for (int period = 1; period <= 7; ++period) {
        const PeriodLabel& label = m_labels->periods[std::size_t(period - 1)];
        // The period number is also the row, so labels start at row 1 of column 0; its text is
        // found at period - 1 in the cache.
        const QPointF origin = labelOriginCentredOnCell(period, 0, m_cellSize, label.size);
        // Evens out a difference between the measured width and the prepared text's width: 8
        // against 7 moves the text right by 0.5.
        painter.drawStaticText(origin + QPointF((label.size.width() - label.text.size().width()) / 2.0, 0.0),
                               label.text);
    }
}

void QXPeriodicTableMatrix::drawFamilyLabels(QPainter& painter, const QPalette& palette) const
{
    prepareLabels();
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(m_labels->familyFont);
    for (const PreparedLabel& label : m_labels->family) {
        // Placed by the stored one-line form; each line centred in its width, running downward.
        const QPointF origin = labelOriginCentredOnCell(label.row, label.column, m_cellSize, label.storedSize);
        double y = origin.y();
        for (const QStaticText& line : label.lines) {
            painter.drawStaticText(QPointF(origin.x() + (label.storedSize.width() - line.size().width()) / 2.0, y), line);
            y += label.lineHeight;
        }
    }
}

void QXPeriodicTableMatrix::drawKeyboardFocus(QPainter& painter) const
{
    // The frame marks the current element only while keys would act on this widget.
    if (!hasFocus() || m_currentElement < 0)
        return;
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and reaches 1 to each side of the line, so the inset of 1 keeps the frame
    // within its cell.
    painter.drawRect(elementCellFrame(m_currentElement).adjusted(1.0, 1.0, -1.0, -1.0));
    painter.restore();
}
