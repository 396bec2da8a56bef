#pragma once

#include "numbers/scale_source.h"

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

// Converts a result from its category's base scale into the pop-up's scale. Infinity and
// not-a-number have no place in a formula text, so they are carried through the scale's
// (affine) to-format by its slope instead: not-a-number stays not-a-number, an infinity keeps
// or flips its sign. The scale must still have a to-format; a missing one fails as usual.
double convertResultToScaleMenu(double baseValue, const QXScaleSource& menu);
