// The desktop of a platform with no screen and no window manager (Qt's offscreen platform, on
// which the suites run): Qt says all there is, and no key has a place on a keyboard. A desktop
// that adds nothing else to what Qt does builds on it (WaylandDesktop).
#pragma once

#include "ui/Desktop.h"

namespace ui {

class NullDesktop : public Desktop {
public:
    void Prepare(QWidget& window) override;
    void Show(QWidget& window, const Standing& standing) override;
    void StandAlone(QWidget& window) override;
    void Lock(QWidget& window) override;
    void Unlock(QWidget& window) override;
    std::optional<QMargins> Frame(QWidget& window) override;
    bool ProgramDrawsTitleBars() override;
    std::optional<int> MainRowDigit(unsigned nativeScanCode) const override;
};

} // namespace ui
