// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/molar_mass_calculation.h"
#include "platform/bundle.h"
#include "platform/user_defaults.h"
#include "platform/widgets/auxiliary_window_controller.h"
#include "platform/widgets/form_owner.h"
#include "platform/recent_items_array_controller.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class QXExpressionTextField;

// User-defaults key of the recent formulae.
inline constexpr const char* QXMolarMassesRecentFormulaeKey = "molarMassRecentItems";

// The molar mass calculator: the user types a formula (or picks a recent one) and gets its
// molar mass, its reciprocal and the share of each element. Each calculation runs on a thread
// of its own; results, the error sheet and the recent-formulae update reach the window on the
// main thread, in the order they were handed over. The window ("MolarMass") loads when first
// shown; the recent formulae are kept in the user defaults.
class QXMolarMassWindowController : public QObject,
                                    public platform::FormOwner,
                                    public platform::AuxiliaryWindowController {
    Q_OBJECT
public:
    QXMolarMassWindowController(platform::UserDefaults& defaults, const platform::Bundle& bundle);
    // Waits for calculations still running; their hand-offs are dropped.
    ~QXMolarMassWindowController() override;

    void showWindow(QObject* sender) override;
    QWidget* window() const { return m_window.get(); }

    // Starts a calculation of the combo box's text and returns at once.
    void launchMolarMassCalculationThread(QObject* sender);
    // Puts the formula, molar mass and composition of the last result on the clipboard.
    void copyResult(QObject* sender);

    // Main-thread hand-offs of a calculation.
    void updateMolarMassField(const QXDecimalNumber& molarMass);
    void updateMolarSubstanceField(const QXDecimalNumber& molarSubstance);
    void updateComposition(const QString& formula, const QXMolarMassCalculation& result);
    void displayAlert(const QString& formula, const QString& failure);
    void addRecentFormula(const QString& formula);

    // Calculations started and not yet finished (handed over included).
    int runningCalculations() const { return m_running->load(); }
    // The sheet on display, if any.
    QMessageBox* alert() const { return m_alert; }

    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;
    QObject* actionContext() override { return this; }

    // Outlets of the "MolarMass" form.
    QComboBox* formulaComboBox = nullptr;
    QXExpressionTextField* molarMassField = nullptr;
    QXExpressionTextField* molarSubstanceField = nullptr;
    QTableWidget* compositionTable = nullptr;
    QLabel* statusField = nullptr;
    QPushButton* copyButton = nullptr;
    // Not in the form: the controller keeps the list itself.
    QXRecentItemsArrayController* const recentFormulaeArrayController;

private:
    // Around a change of the recent list: the formula on display stays as it is.
    void keepShownFormula();
    void restoreShownFormula();
    // The last result's elements, with percentages at the current precision.
    void showCompositionTable();
    // The thread's body; it touches no widget and reaches the controller only through hand-offs.
    static void calculateMolarMass(QPointer<QXMolarMassWindowController> controller, const QString& formula);

    platform::Bundle m_bundle;
    std::unique_ptr<QWidget> m_window;
    QPointer<QMessageBox> m_alert;
    QString m_lastFormula;
    QXMolarMassCalculation m_lastResult;
    bool m_hasResult = false;
    bool m_closing = false;
    std::optional<QString> m_shownFormula;  // kept while the recent list changes
    std::optional<QString> m_launchedThisTurn;  // the formula just started, until the next event
    std::shared_ptr<std::atomic<int>> m_running = std::make_shared<std::atomic<int>>(0);
};
