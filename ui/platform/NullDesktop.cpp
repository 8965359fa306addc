// A desktop that adds nothing to what Qt does.
#include "ui/platform/NullDesktop.h"

#include <QWidget>
#include <QWindow>

namespace ui {

void NullDesktop::Prepare(QWidget&) {}
void NullDesktop::Show(QWidget& window, const Standing&) { window.show(); }
void NullDesktop::StandAlone(QWidget&) {}
void NullDesktop::Lock(QWidget&) {}
void NullDesktop::Unlock(QWidget&) {}

std::optional<QMargins> NullDesktop::Frame(QWidget& window)
{
    // Qt gives the platform window its frame as soon as it exists.
    window.winId();
    return window.windowHandle()->frameMargins();
}

bool NullDesktop::ProgramDrawsTitleBars() { return false; }
std::optional<int> NullDesktop::MainRowDigit(unsigned) const { return std::nullopt; }

} // namespace ui
