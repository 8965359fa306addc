// The system clipboard over Qt.
#include "ui/Clipboard.h"

#include "ui/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ui::Clipboard {

void SetLines(std::span<const std::string> lines)
{
    // The desktops the program runs on, X11 and Wayland, end a line of plain text with a line feed.
    QString text;
    for (const std::string& line : lines)
        text += ToQString(line) + QLatin1Char('\n');
    // Plain text and nothing else; the platform offers it to other programs in UTF-8.
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

} // namespace ui::Clipboard
