// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QComboBox;

// Typing in a scale pop-up, closed or with its list open, finds a unit by its name or symbol
// ("psi", "fahr", "mL"): the keys of one burst (each within the platform's keyboard input
// interval of the last) are looked up together. A closed pop-up selects the unit found as a
// choice of the user's (it sends activated); an open one moves its highlight there, for Return.
class QXScaleTypeToFind : public QObject {
public:
    // Lets typing find units in popUp, for as long as it exists.
    static void install(QComboBox& popUp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QXScaleTypeToFind(QComboBox& popUp);
    // The index the typing names, or -1.
    int find(const QString& typed, int start) const;

    QComboBox& m_popUp;
    QString m_typed;
    QElapsedTimer m_sinceLastKey;
};
