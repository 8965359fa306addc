// What a window says to a screen reader's user without moving the focus: a new page, a count, a
// result. The windows ask for the words (Form::Say); how they reach the screen reader is this
// file's affair.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstddef>

class QLabel;
class QWidget;

namespace ui {

// A window's voice. A screen reader on this desktop speaks a notification as soon as one is shown,
// whatever has the focus, an open menu included, and leaves the focus where it is; with Qt 6.4 it
// speaks nothing else that a program raises by itself (a changed name or description of the
// focused control reaches it without its text, and it drops it). The voice is a few hidden objects
// of the notification role, each shown again for every text, in turns. The screen reader reads a
// notification's text when it comes to the event, which may be a while later when the program has
// just changed much; an object keeps its text for that while before it speaks again.
class Announcer : public QObject {
public:
    // The objects that speak are hidden children of HOLDER, which stands in the window.
    explicit Announcer(QWidget& holder);

    // TEXT is said once the event being handled is over, after what was asked before it; the same
    // text asked twice before then is said once. A window out of sight by then says nothing.
    void Say(const QString& text);

    static constexpr std::size_t VoiceCount = 6;
    // The least time between two notifications of one object.
    static constexpr int TurnMilliseconds = 1500;

private:
    void SpeakPending();

    QWidget& holder_;
    std::array<QLabel*, VoiceCount> voices_{};
    std::array<QElapsedTimer, VoiceCount> lastSpoke_;
    QStringList pending_;
    QTimer timer_;
};

} // namespace ui
