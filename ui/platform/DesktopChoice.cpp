// The one place that tells the platforms apart: the desktop is chosen from the platform plugin
// Qt has loaded.
#include "ui/Desktop.h"

#include "ui/platform/NullDesktop.h"
#include "ui/platform/WaylandDesktop.h"
#include "ui/platform/X11Desktop.h"

#include <QGuiApplication>

namespace ui {

std::unique_ptr<Desktop> Desktop::ForPlatform()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return std::make_unique<X11Desktop>();
    if (platform.startsWith(QLatin1String("wayland")))
        return std::make_unique<WaylandDesktop>();
    // Offscreen, and any other platform without a window manager to tell things to.
    return std::make_unique<NullDesktop>();
}

} // namespace ui
