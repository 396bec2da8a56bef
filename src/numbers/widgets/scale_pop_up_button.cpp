#include "numbers/widgets/scale_pop_up_button.h"

#include "numbers/scale_keys.h"
#include "numbers/scale_lookup.h"
#include "numbers/widgets/qx_additions.h"
#include "numbers/widgets/scale_menu_combo.h"
#include "numbers/widgets/scale_type_to_find.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

// Fills a combo box with one category's scale menu and draws its title to fit the width. The
// constructor installs the menu and the typing search, and awakeFromNib() installs the menu again
// once a form has set the pop-up up. scale() and hasMolarScale() read the selected item's
// represented object, while the shortened title from shownTitle() goes only into the paint option,
// so the items keep their full text.
QXScalePopUpButton::QXScalePopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent, QXScalePopUpDummyCategory)
{
}

QXScalePopUpButton::QXScalePopUpButton(QWidget* parent, const char* categoryKey)
    : QComboBox(parent), m_category(QString::fromLatin1(categoryKey))
{
    // Long unit names must not be clipped.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This reads category(), so m_category must be set already; category() is final, so no
    // subclass can expect its own version to be used here.
    installScaleMenu();
    QXScaleTypeToFind::install(*this);
}

QString QXScalePopUpButton::category() const
{
    return m_category;
}

QString QXScalePopUpButton::scale() const
{
    return QXAdditions::representedObjectOfSelectedItem(*this).toString();
}

bool QXScalePopUpButton::hasMolarScale() const
{
    // The test runs on the untranslated name, so it does not depend on the language of the titles.
    return scale().endsWith(QLatin1StringView(QXScalePopUpButtonMolesSuffix));
}

QString QXScalePopUpButton::titleOfSelectedItem() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

void QXScalePopUpButton::awakeFromNib()
{
    // Read before installScaleMenu(), which clears the items and selects the first scale. That
    // scale stays selected if the form's index is a separator or lies beyond the menu.
    const int chosen = currentIndex();
    const QXScaleMenu menu = scaleMenuForCategory(category());
    installScaleMenu();
    if (chosen >= 0 && chosen < menu.size() && !menu.at(chosen).isSeparator)
        setCurrentIndex(chosen);
}

void QXScalePopUpButton::installScaleMenu()
{
    installScaleMenuInComboBox(*this, scaleMenuForCategory(category()));
}

QSize QXScalePopUpButton::minimumSizeHint() const
{
    // Wide enough for any usual unit's whole title; a longer one (the specific heats') may be
    // squeezed and then shows its symbol first.
    QSize hint = QComboBox::minimumSizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().averageCharWidth() * MinimumTitleLength, hint.height());
    const QSize widest = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    hint.setWidth(std::min(hint.width(), widest.width()));
    return hint;
}

void QXScalePopUpButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect label = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // A pop-up narrower than its title shows the symbol first, so that what is cut off is the
    // end of the unit's name: "°F  degrees Fahr…".
    const QString symbol = scaleSymbolOfTitle(option.currentText);
    if (option.fontMetrics.horizontalAdvance(option.currentText) > label.width() && !symbol.isEmpty()) {
        const QString name = option.currentText.left(option.currentText.size() - symbol.size() - 2).trimmed();
        option.currentText = symbol + QStringLiteral("  ") + name;
    }
    option.currentText = option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, label.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
