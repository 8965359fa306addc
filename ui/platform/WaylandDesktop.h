// The desktop of a Wayland session: the compositor places every window, keeps a window shown over
// another above it from what Qt tells it, and may leave the title bars to the program.
#pragma once

#include "ui/Desktop.h"

namespace ui {

class WaylandDesktop : public Desktop {
public:
    void Prepare(QWidget& window) override;
    void Show(QWidget& window, const Standing& standing) override;
    void StandAlone(QWidget& window) override;
    void Lock(QWidget& window) override;
    void Unlock(QWidget& window) override;
    std::optional<QMargins> Frame(QWidget& window) override;
    bool ProgramDrawsTitleBars() override;
    std::optional<int> MainRowDigit(unsigned nativeScanCode) const override;

private:
    std::optional<bool> ownTitleBars_;
};

} // namespace ui
