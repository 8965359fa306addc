// The few questions the window layer asks of the desktop it runs on, where X11, Wayland and a
// desktop with no screen (the offscreen platform) answer differently. The layer's general code
// does all that Qt can say on every platform; a desktop adds what Qt has no words for there. The
// implementations live in ui/platform/, one per platform, and only Application picks one.
#pragma once

#include <QMargins>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace ui {

class Desktop {
public:
    Desktop() = default;
    virtual ~Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The desktop of the platform Qt runs on, chosen once at start-up; needs the application object.
    static std::unique_ptr<Desktop> ForPlatform();
    // Settles, before Qt starts, the session bus the program may use (Qt's accessibility bridge
    // asks for one at start-up); it is settled before the platform is known, so it is no question
    // to the chosen desktop.
    static void SettleSessionBus();

    // How a window stands once shown.
    struct Standing {
        // The program's one task-bar entry: its main window.
        bool TaskBarEntry = false;
        // The locked window it is shown over, or null for a window of its own.
        const QWidget* Over = nullptr;
        // Modal to the window it is shown over: the first window shown over a locked one.
        bool Modal = false;
    };

    // A form's window has just been made; a desktop starts here what takes it time to learn.
    virtual void Prepare(QWidget& window) = 0;
    // Shows the hidden window as it stands.
    virtual void Show(QWidget& window, const Standing& standing) = 0;
    // The window that stood over a locked one stands on its own again: the lock has ended.
    virtual void StandAlone(QWidget& window) = 0;
    // Locks the window against the desktop as well: it can no longer be moved or minimised.
    virtual void Lock(QWidget& window) = 0;
    // Gives a window back what the lock withdrew.
    virtual void Unlock(QWidget& window) = 0;
    // The frame the desktop puts or will put around the window, in the scaled pixels the layer
    // counts; nothing while it is not known yet. When it becomes known, the desktop announces it.
    virtual std::optional<QMargins> Frame(QWidget& window) = 0;
    // Whether the program draws the windows' title bars: no one else will.
    virtual bool ProgramDrawsTitleBars() = 0;
    // The digit (0 to 9) of the main-row key a key event's native scan code names, by the key's
    // place on the keyboard whatever the layout types there; nothing for any other key.
    virtual std::optional<int> MainRowDigit(unsigned nativeScanCode) const = 0;

    // Who hears that a window's frame has become known or has changed: the layer's placement.
    void SetFrameListener(std::function<void(QWidget&)> listener) { frameListener_ = std::move(listener); }

protected:
    void AnnounceFrame(QWidget& window) const
    {
        if (frameListener_)
            frameListener_(window);
    }

private:
    std::function<void(QWidget&)> frameListener_;
};

} // namespace ui
