#pragma once

class QWidget;

namespace platform {

// Shows a window controller's window and brings it in front of the others with the keyboard
// focus, whether it was hidden, behind another window or already in front.
void presentWindow(QWidget& window);

}  // namespace platform
