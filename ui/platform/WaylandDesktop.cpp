// The Wayland desktop over the wl_display Qt opened.
#include "ui/platform/WaylandDesktop.h"

#include "ui/platform/XkbKeys.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace ui {

namespace {
// Lists the compositor's globals on a queue of our own, so Qt's handling of the connection is
// left alone; the decoration manager is how a compositor offers to draw title bars itself, and
// Qt asks for them whenever it is there.
bool CompositorDrawsTitleBars(wl_display* display)
{
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return offered;
}
} // namespace

// Asked of the compositor once, when the first form is made, under Qt's plain Wayland plugin; the
// others (wayland-egl and its kin, chosen only by name) keep Qt's title bars.
bool WaylandDesktop::ProgramDrawsTitleBars()
{
    if (!ownTitleBars_) {
        ownTitleBars_ = false;
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            return false;
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        auto* display =
            native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
        ownTitleBars_ = display && !CompositorDrawsTitleBars(display);
    }
    return *ownTitleBars_;
}

std::optional<int> WaylandDesktop::MainRowDigit(unsigned nativeScanCode) const
{
    return xkb::MainRowDigit(nativeScanCode);
}

} // namespace ui
