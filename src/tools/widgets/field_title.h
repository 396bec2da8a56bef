#pragma once

#include <QString>

class QWidget;

// The name a message gives a field: the text of the form's label for it ("Initial pressure P1"),
// else its tooltip, else its object name.
QString titleOfField(const QWidget& field);
