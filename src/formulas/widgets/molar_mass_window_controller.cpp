// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/widgets/molar_mass_window_controller.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/result_field.h"
#include "formulas/molar_mass_text.h"
#include "numbers/expression_formatter.h"
#include "platform/main_thread.h"
#include "platform/notification_center.h"
#include "platform/widgets/window_presentation.h"

#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>

QXMolarMassWindowController::QXMolarMassWindowController(platform::UserDefaults& defaults,
                                                         const platform::Bundle& bundle)
    : recentFormulaeArrayController(new QXRecentItemsArrayController(this)),
      m_bundle(bundle)
{
    recentFormulaeArrayController->bindContentToUserDefaults(defaults,
                                                             QString::fromLatin1(QXMolarMassesRecentFormulaeKey));
    // Formulae are worked out one after another; a request superseded before its turn is dropped.
    m_calculations.setMaxThreadCount(1);
    // Percentages follow the user's precision like the result fields.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName),
        [this](const platform::Notification&) {
            QMetaObject::invokeMethod(this, [this] { showCompositionTable(); });
        });
}

QXMolarMassWindowController::~QXMolarMassWindowController()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    m_closing = true;
    m_calculations.clear();
    delete m_alert;
    // The window goes while the controller is whole: its controls may still send actions as
    // they close.
    m_window.reset();
}

void QXMolarMassWindowController::showWindow(QObject*)
{
    if (!platform::loadWindowOnce(m_window, m_bundle, *this,
                                  {QStringLiteral("MolarMass"), QStringLiteral("QXMolarMassWindowController"),
                                   tr("Molar Mass Calculator")}))
        return;
    platform::presentWindow(*m_window);
    if (formulaComboBox)
        formulaComboBox->setFocus();
}

void QXMolarMassWindowController::declareBindings(platform::FormBindings& bindings)
{
    bindings.outlet(QStringLiteral("formulaComboBox"), formulaComboBox);
    bindings.outlet(QStringLiteral("molarMassField"), molarMassField);
    bindings.outlet(QStringLiteral("molarSubstanceField"), molarSubstanceField);
    bindings.outlet(QStringLiteral("compositionTable"), compositionTable);
    bindings.outlet(QStringLiteral("statusField"), statusField);
    bindings.outlet(QStringLiteral("copyButton"), copyButton);
    bindings.action(QStringLiteral("launchMolarMassCalculationThread:"), this,
                    &QXMolarMassWindowController::launchMolarMassCalculationThread);
    bindings.action(QStringLiteral("copyResult:"), this, &QXMolarMassWindowController::copyResult);
}

void QXMolarMassWindowController::awakeFromNib()
{
    if (formulaComboBox) {
        formulaComboBox->setEditable(true);
        formulaComboBox->setInsertPolicy(QComboBox::NoInsert);
        formulaComboBox->setModel(recentFormulaeArrayController);
        formulaComboBox->setCurrentIndex(-1);
        formulaComboBox->setEditText(QString());
        formulaComboBox->lineEdit()->setPlaceholderText(tr("e.g. Fe2(SO4)3 or CuSO4[H2O]5"));
        // The recent formulae that start with what was typed, letter case and all, are offered
        // in a list below the field; nothing is filled in unless the user picks an entry. (The
        // combo box matches typed text with its completer's case sensitivity too.)
        auto* completer = new QCompleter(recentFormulaeArrayController, formulaComboBox);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseSensitive);
        formulaComboBox->setCompleter(completer);
        // Return calculates the text in the field; the combo box also reports Return on a text
        // that is a recent formula, and the earlier of the two requests is then answered by
        // the later one.
        connect(formulaComboBox->lineEdit(), &QLineEdit::returnPressed, this,
                [this] { launchMolarMassCalculationThread(nullptr); });
        connect(formulaComboBox->lineEdit(), &QLineEdit::textChanged, this, &QXMolarMassWindowController::formulaEdited);
    }
    for (QXExpressionTextField* field : {molarMassField, molarSubstanceField}) {
        if (field) {
            showAsResult(*field);
            field->clearValue();
        }
    }
    // Shortening the recent list (a lower "Recent formulae kept") must not change the formula
    // on display.
    auto* recents = recentFormulaeArrayController;
    connect(recents, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { keepShownFormula(); });
    connect(recents, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keepShownFormula(); });
    connect(recents, &QAbstractItemModel::rowsRemoved, this, [this] { restoreShownFormula(); });
    connect(recents, &QAbstractItemModel::modelReset, this, [this] { restoreShownFormula(); });
    if (compositionTable) {
        compositionTable->setColumnCount(4);
        compositionTable->setHorizontalHeaderLabels(molar_mass_text::compositionHeadings());
        compositionTable->verticalHeader()->hide();
        compositionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
        compositionTable->setSelectionMode(QAbstractItemView::NoSelection);
        compositionTable->setFocusPolicy(Qt::NoFocus);
        compositionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    if (copyButton)
        copyButton->setEnabled(false);
}

void QXMolarMassWindowController::launchMolarMassCalculationThread(QObject*)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_closing)
        return;
    // Spaces around a formula are not part of it.
    const QString formula = formulaComboBox ? formulaComboBox->currentText().trimmed() : QString();
    if (formula.isEmpty())
        return;
    const quint64 generation = ++m_requested;
    // Work not started yet answers a request that is no longer the latest.
    m_calculations.clear();
    platform::startInPool(m_calculations, [controller = QPointer<QXMolarMassWindowController>(this), generation, formula] {
        platform::performOnMainThread([controller, answer = calculateMolarMass(generation, formula)] {
            if (controller)
                controller->showAnswer(answer);
        });
    });
}

QXMolarMassAnswer QXMolarMassWindowController::calculateMolarMass(quint64 generation, const QString& formula)
{
    return {generation, formula, QXMolarMassCalculation::calculate(formula)};
}

void QXMolarMassWindowController::showAnswer(const QXMolarMassAnswer& answer)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_closing || answer.generation != m_requested)
        return;
    m_answered = answer.generation;
    const QXMolarMassCalculation& result = answer.result;
    if (!result.succeeded()) {
        displayAlert(answer.formula, result.failure);
        return;
    }
    updateMolarMassField(result.molarMass);
    // A molar mass of zero has no reciprocal: "—", never the previous formula's.
    if (result.molarSubstance)
        updateMolarSubstanceField(*result.molarSubstance);
    else if (molarSubstanceField)
        molarSubstanceField->clearValue();
    m_lastFormula = answer.formula;
    m_lastResult = result;
    m_hasResult = true;
    m_showsFailure = false;
    if (copyButton)
        copyButton->setEnabled(true);
    if (statusField)
        statusField->setText(tr("%1 read as: %2").arg(answer.formula, molar_mass_text::readAs(result)));
    showCompositionTable();
    // Only a formula that reads is worth offering again.
    addRecentFormula(answer.formula);
}

void QXMolarMassWindowController::updateMolarMassField(const QXDecimalNumber& molarMass)
{
    if (molarMassField)
        molarMassField->setDoubleValue(molarMass.doubleValue());
}

void QXMolarMassWindowController::updateMolarSubstanceField(const QXDecimalNumber& molarSubstance)
{
    if (molarSubstanceField)
        molarSubstanceField->setDoubleValue(molarSubstance.doubleValue());
}

void QXMolarMassWindowController::showCompositionTable()
{
    if (!compositionTable || !m_hasResult)
        return;
    const QList<QXElementShare>& composition = m_lastResult.composition;
    compositionTable->setRowCount(static_cast<int>(composition.size()));
    for (int row = 0; row < compositionTable->rowCount(); ++row) {
        const QStringList cells = molar_mass_text::compositionRow(composition[row], QXExpressionFormatter::sharedInstance().decimalPlaces(),
                                                                  QXExpressionFormatter::sharedInstance().numberFormat());
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            compositionTable->setItem(row, column, item);
        }
    }
}

void QXMolarMassWindowController::displayAlert(const QString& formula, const QString& failure)
{
    if (statusField)
        statusField->setText(tr("%1 could not be read: %2").arg(formula, failure));
    m_showsFailure = true;
    // The previous formula's answers do not belong beside this one.
    m_hasResult = false;
    for (QXExpressionTextField* field : {molarMassField, molarSubstanceField})
        if (field)
            field->clearValue();
    if (compositionTable)
        compositionTable->setRowCount(0);
    if (copyButton)
        copyButton->setEnabled(false);
    delete m_alert;
    // Window-modal on the calculator, like a sheet; it says what went wrong and asks nothing.
    m_alert = new QMessageBox(QMessageBox::Information, tr("Parser Error"), tr("Parser Error"), QMessageBox::Ok,
                              m_window.get());
    m_alert->setInformativeText(
        tr("There was a problem parsing the formula.  Please check your input and try again.")
        + QStringLiteral("\n\n") + tr("%1: %2").arg(formula, failure));
    m_alert->setDefaultButton(QMessageBox::Ok);
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    m_alert->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);
    m_alert->open();
    // Return closes it, wherever the keyboard focus was before.
    m_alert->defaultButton()->setFocus();
}

void QXMolarMassWindowController::addRecentFormula(const QString& formula)
{
    // Changing the list must not change what the user is typing.
    const QString typed = formulaComboBox ? formulaComboBox->currentText() : QString();
    recentFormulaeArrayController->removeObject(formula);
    recentFormulaeArrayController->addObject(formula);
    if (formulaComboBox) {
        // Pointing at the entry that matches the text keeps the combo box from reporting it
        // again when the field loses focus.
        formulaComboBox->setCurrentIndex(formulaComboBox->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive));
        formulaComboBox->setEditText(typed);
    }
}

void QXMolarMassWindowController::formulaEdited(const QString& text)
{
    if (m_showsFailure && text.trimmed().isEmpty() && statusField) {
        statusField->clear();
        m_showsFailure = false;
    }
}

void QXMolarMassWindowController::keepShownFormula()
{
    if (formulaComboBox && !m_shownFormula)
        m_shownFormula = formulaComboBox->currentText();
}

void QXMolarMassWindowController::restoreShownFormula()
{
    if (!formulaComboBox || !m_shownFormula)
        return;
    const QString shown = *m_shownFormula;
    m_shownFormula.reset();
    formulaComboBox->setCurrentIndex(formulaComboBox->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
    formulaComboBox->setEditText(shown);
}

void QXMolarMassWindowController::copyResult(QObject*)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_hasResult)
        QApplication::clipboard()->setText(molar_mass_text::clipboardText(m_lastFormula, m_lastResult, QXExpressionFormatter::sharedInstance().decimalPlaces(),
                                                                              QXExpressionFormatter::sharedInstance().numberFormat()));
}
