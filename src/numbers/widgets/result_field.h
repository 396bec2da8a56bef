#pragma once

class QXExpressionTextField;

// Gives a field that shows an answer the look of one: it takes no typing, the tab key passes it
// and its background is the window's, but its text can still be selected and copied.
void showAsResult(QXExpressionTextField& field);
