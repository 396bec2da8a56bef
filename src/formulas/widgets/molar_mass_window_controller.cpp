// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/widgets/molar_mass_window_controller.h"

#include "formulas/molar_mass_text.h"
#include "numbers/expression_formatter.h"
#include "form_blocks/expression_text_field.h"
#include "form_blocks/result_field.h"
#include "platform/main_thread.h"
#include "platform/notification_center.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/window_presentation.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>

#include <thread>

namespace {

// Hands work for the controller to the main thread; it is dropped when the controller is gone.
void handOff(const QPointer<QXMolarMassWindowController>& controller,
             std::function<void(QXMolarMassWindowController&)> work,
             platform::HandOff mode = platform::HandOff::DontWait)
{
    platform::performOnMainThread(
        [controller, work = std::move(work)] {
            if (controller)
                work(*controller);
        },
        mode);
}

}  // namespace

QXMolarMassWindowController::QXMolarMassWindowController(platform::UserDefaults& defaults,
                                                         const platform::Bundle& bundle)
    : recentFormulaeArrayController(new QXRecentItemsArrayController(this)),
      m_bundle(bundle)
{
    recentFormulaeArrayController->bindContentToUserDefaults(defaults,
                                                             QString::fromLatin1(QXMolarMassesRecentFormulaeKey));
    // Percentages follow the user's precision like the result fields.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName),
        [this](const platform::Notification&) {
            QMetaObject::invokeMethod(this, [this] { showCompositionTable(); });
        });
}

QXMolarMassWindowController::~QXMolarMassWindowController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // A calculation may be waiting for its sheet to go up: serve the event loop until every
    // thread has finished; their hand-offs find the controller closing and do nothing.
    m_closing = true;
    while (m_running->load() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    delete m_alert;
    // The window goes while the controller is whole: its controls may still send actions as
    // they close.
    m_window.reset();
}

void QXMolarMassWindowController::showWindow(QObject*)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!m_window) {
        QWidget* topLevel = platform::loadWindowForm(m_bundle, QStringLiteral("MolarMass"), *this,
                                                     QStringLiteral("QXMolarMassWindowController"),
                                                     tr("Molar Mass Calculator"));
        if (!topLevel)
            return;
        m_window.reset(topLevel);
        m_window->setWindowFlag(Qt::Window);
        platform::closeOnStandardKeys(*m_window);
    }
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
        // Return calculates any text; the combo box itself also reports Return on a text that
        // matches a recent formula (before or after this, as the connections were made), which
        // must not start the same calculation twice: see launchMolarMassCalculationThread.
        connect(formulaComboBox->lineEdit(), &QLineEdit::returnPressed, this,
                [this] { launchMolarMassCalculationThread(nullptr); });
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
        compositionTable->setHorizontalHeaderLabels({tr("Element"), tr("Atoms"), tr("Atomic weight"), tr("Mass %")});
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
    // One key press may reach here twice (the line edit's Return and the combo box's activation);
    // the same formula starts once per turn of the event loop.
    if (m_launchedThisTurn == formula)
        return;
    m_launchedThisTurn = formula;
    QMetaObject::invokeMethod(this, [this] { m_launchedThisTurn.reset(); }, Qt::QueuedConnection);
    QPointer<QXMolarMassWindowController> controller(this);
    m_running->fetch_add(1);
    std::thread([controller, formula, running = m_running] {
        calculateMolarMass(controller, formula);
        running->fetch_sub(1);
    }).detach();
}

void QXMolarMassWindowController::calculateMolarMass(QPointer<QXMolarMassWindowController> controller,
                                                     const QString& formula)
{
    if (formula.isEmpty())
        return;
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(formula);
    if (result.succeeded()) {
        const QXDecimalNumber molarMass = result.molarMass;
        handOff(controller, [molarMass](auto& self) { self.updateMolarMassField(molarMass); });
        if (result.molarSubstance) {
            const QXDecimalNumber molarSubstance = *result.molarSubstance;
            handOff(controller, [molarSubstance](auto& self) { self.updateMolarSubstanceField(molarSubstance); });
        }
        handOff(controller, [formula, result](auto& self) { self.updateComposition(formula, result); });
        // Only a formula that reads is worth offering again.
        handOff(controller, [formula](auto& self) { self.addRecentFormula(formula); });
    } else {
        handOff(controller, [formula, failure = result.failure](auto& self) { self.displayAlert(formula, failure); },
                platform::HandOff::Wait);
    }
}

void QXMolarMassWindowController::updateMolarMassField(const QXDecimalNumber& molarMass)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!m_closing && molarMassField)
        molarMassField->setDoubleValue(molarMass.doubleValue());
}

void QXMolarMassWindowController::updateMolarSubstanceField(const QXDecimalNumber& molarSubstance)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!m_closing && molarSubstanceField)
        molarSubstanceField->setDoubleValue(molarSubstance.doubleValue());
}

void QXMolarMassWindowController::updateComposition(const QString& formula, const QXMolarMassCalculation& result)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_closing)
        return;
    m_lastFormula = formula;
    m_lastResult = result;
    m_hasResult = true;
    if (copyButton)
        copyButton->setEnabled(true);
    if (statusField)
        statusField->setText(tr("%1 read as: %2").arg(formula, molar_mass_text::readAs(result)));
    showCompositionTable();
}

void QXMolarMassWindowController::showCompositionTable()
{
    if (!compositionTable || !m_hasResult || m_closing)
        return;
    const QList<QXElementShare>& composition = m_lastResult.composition;
    compositionTable->setRowCount(static_cast<int>(composition.size()));
    for (int row = 0; row < compositionTable->rowCount(); ++row) {
        const QStringList cells = molar_mass_text::compositionRow(composition[row], QXExpressionFormatter::sharedInstance().decimalPlaces());
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            compositionTable->setItem(row, column, item);
        }
    }
}

void QXMolarMassWindowController::displayAlert(const QString& formula, const QString& failure)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_closing)
        return;
    if (statusField)
        statusField->setText(tr("%1 could not be read: %2").arg(formula, failure));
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
}

void QXMolarMassWindowController::addRecentFormula(const QString& formula)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (m_closing)
        return;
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
        QApplication::clipboard()->setText(molar_mass_text::clipboardText(m_lastFormula, m_lastResult, QXExpressionFormatter::sharedInstance().decimalPlaces()));
}
