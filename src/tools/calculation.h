#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

// Runs the steps of a calculation action. A conversion failure (QXException) ends the action at
// the failing step: it is logged as "<name>: <reason>", the alert sounds, and whatever the steps
// had not yet written keeps its old contents. When one of the outlets the steps use is missing
// (a form that lacks a control, already reported when the form loaded), nothing runs and the
// alert sounds.
void performCalculation(std::initializer_list<const QObject*> outlets,
                        const std::function<void()>& steps);
