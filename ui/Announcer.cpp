// A window's voice, over notifications that are shown without being seen.
#include "ui/Announcer.h"

#include "ui/AccessibleControls.h"
#include "ui/ControlWidgets.h"

#include <QAccessible>
#include <QEvent>

namespace ui {

Announcer::Announcer(QWidget& holder) : QObject(&holder), holder_(holder)
{
    for (QLabel*& voice : voices_) {
        // The window layer's own label, so that the accessibility factory answers for it from
        // its very first event.
        voice = new LabelWidget(&holder);
        SetAccessibleRole(voice, QAccessible::Notification);
        voice->setFocusPolicy(Qt::NoFocus);
        voice->hide();
    }
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { SpeakPending(); });
    holder.window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == holder_.window()) {
        if (event->type() == QEvent::WindowActivate && !pending_.isEmpty())
            timer_.start(0);
        else if (event->type() == QEvent::Hide)
            pending_.clear();
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::Say(const QString& text, const QString& subject)
{
    if (text.isEmpty())
        return;
    for (Words& waiting : pending_) {
        if (!subject.isEmpty() && waiting.Subject == subject) {
            waiting.Text = text;
            return;
        }
        if (waiting.Text == text)
            return;
    }
    pending_.append({text, subject});
    if (!timer_.isActive())
        timer_.start(0);
}

void Announcer::SpeakPending()
{
    while (!pending_.isEmpty()) {
        if (!holder_.isVisible()) {
            pending_.clear();
            return;
        }
        // A screen reader speaks for the active window only, and drops what it hears of a window
        // before that window's activation: the words wait for it.
        if (!holder_.isActiveWindow())
            return;
        // The voice that has rested longest, if it has rested long enough.
        std::size_t voice = 0;
        qint64 rested = -1;
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            const qint64 since = lastSpoke_[i].isValid() ? lastSpoke_[i].elapsed() : TurnMilliseconds;
            if (since > rested) {
                rested = since;
                voice = i;
            }
        }
        if (rested < TurnMilliseconds) {
            timer_.start(static_cast<int>(TurnMilliseconds - rested));
            return;
        }
        QLabel* label = voices_[voice];
        label->setText(pending_.takeFirst().Text);
        QAccessibleEvent shown(label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        lastSpoke_[voice].start();
    }
}

} // namespace ui
