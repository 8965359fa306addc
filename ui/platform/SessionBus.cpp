// The D-Bus session bus of a Linux desktop, X11 or Wayland alike, as the program may use it.
#include "ui/Desktop.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>

namespace ui {

// Qt's accessibility bridge asks for the session bus at start-up. Where the environment names no
// bus, libdbus would start one of its own (dbus-launch --autolaunch): a daemon that outlives the
// program and leaves files under ~/.dbus. The program uses the session's bus where there is one
// (the variable, or the socket libdbus looks for in the runtime folder) and never starts a bus.
void Desktop::SettleSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &socket) == 0 &&
        S_ISSOCK(socket.st_mode))
        return;
    // An address of no known transport: libdbus reports it unusable and starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace ui
