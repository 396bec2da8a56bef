// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/molar_mass_calculation.h"
#include "platform/bundle.h"
#include "platform/recent_items_array_controller.h"
#include "platform/user_defaults.h"
#include "platform/widgets/auxiliary_window_controller.h"
#include "platform/widgets/form_owner.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QWidget>

#include <memory>
#include <optional>

class QXExpressionTextField;

// User-defaults key of the recent formulae.
inline constexpr const char* QXMolarMassesRecentFormulaeKey = "molarMassRecentItems";

// One calculation's answer, handed to the main thread whole: the formula, what it gave, and the
// number of the request it answers.
struct QXMolarMassAnswer {
    quint64 generation = 0;
    QString formula;
    QXMolarMassCalculation result;
};

// The molar mass calculator: the user types a formula (or picks a recent one) and gets its
// molar mass, its reciprocal and the share of each element. Calculations run on a worker
// thread of the controller's pool; each hands its whole answer to the main thread at once, and
// only the answer to the latest request is shown (an older one arriving late is dropped). The
// window ("MolarMass") loads when first shown; the recent formulae are kept in the user
// defaults and offered in a list below the field as the user types, never typed in for them.
class QXMolarMassWindowController : public QObject,
                                    public platform::FormOwner,
                                    public platform::AuxiliaryWindowController {
    Q_OBJECT
public:
    QXMolarMassWindowController(platform::UserDefaults& defaults, const platform::Bundle& bundle);
    // Drops calculations not started; the pool then waits for the one running, which needs
    // nothing of the main thread, and its answer finds nobody. The event loop is not served.
    ~QXMolarMassWindowController() override;

    void showWindow(QObject* sender) override;
    QWidget* window() const { return m_window.get(); }

    // Starts a calculation of the combo box's text and returns at once.
    void launchMolarMassCalculationThread(QObject* sender);
    // Puts the formula, molar mass and composition of the last result on the clipboard.
    void copyResult(QObject* sender);

    // The worker's body: the answer to one request.
    static QXMolarMassAnswer calculateMolarMass(quint64 generation, const QString& formula);
    // The main thread's side: shows an answer unless a later request has been made since.
    void showAnswer(const QXMolarMassAnswer& answer);

    // Whether the latest request is still unanswered.
    bool isCalculating() const { return m_answered != m_requested; }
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
    void updateMolarMassField(const QXDecimalNumber& molarMass);
    void updateMolarSubstanceField(const QXDecimalNumber& molarSubstance);
    void displayAlert(const QString& formula, const QString& failure);
    void addRecentFormula(const QString& formula);
    // An emptied field takes the last failure's reason out of the status line.
    void formulaEdited(const QString& text);
    // Around a change of the recent list: the formula on display stays as it is.
    void keepShownFormula();
    void restoreShownFormula();
    // The last result's elements, with percentages at the current precision.
    void showCompositionTable();

    platform::Bundle m_bundle;
    std::unique_ptr<QWidget> m_window;
    QPointer<QMessageBox> m_alert;
    QString m_lastFormula;
    QXMolarMassCalculation m_lastResult;
    bool m_hasResult = false;
    bool m_showsFailure = false;  // the status line gives the last failure's reason
    bool m_closing = false;
    std::optional<QString> m_shownFormula;  // kept while the recent list changes
    quint64 m_requested = 0;  // the latest request's number
    quint64 m_answered = 0;   // the number of the latest request answered
    QThreadPool m_calculations;
};
