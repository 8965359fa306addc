// What a window says to a screen reader's user without moving the focus: a new page, a count, a
// result. The windows ask for the words (Form::Say); how they reach the screen reader is this
// file's affair.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QList>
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
    // text asked twice before then is said once. SUBJECT, when given, names what the text tells the
    // state of, such as the page: a text about a subject takes the place of one about it that is
    // still waiting, so that a user who steps through ten pages quickly hears where they stopped.
    // A window that is showing but not active says it once it is activated; a window out of sight
    // by then, or hidden meanwhile, says nothing.
    void Say(const QString& text, const QString& subject = {});


    static constexpr std::size_t VoiceCount = 6;
    // The least time between two notifications of one object.
    static constexpr int TurnMilliseconds = 1500;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SpeakPending();

    QWidget& holder_;
    std::array<QLabel*, VoiceCount> voices_{};
    std::array<QElapsedTimer, VoiceCount> lastSpoke_;
    struct Words {
        QString Text;
        QString Subject;
    };
    QList<Words> pending_;
    QTimer timer_;
};

} // namespace ui
