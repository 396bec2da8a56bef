#include "platform/widgets/window_presentation.h"

#include "platform/main_thread.h"

#include <QWidget>

namespace platform {

void presentWindow(QWidget& window)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace platform
