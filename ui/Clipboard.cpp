// The system clipboard over Qt.
#include "ui/Clipboard.h"

#include "ui/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ui::Clipboard {

void SetLines(std::span<const std::string> lines)
{
#ifdef Q_OS_WIN
    const QString lineEnd = QStringLiteral("\r\n");
#else
    const QString lineEnd = QStringLiteral("\n");
#endif
    QString text;
    for (const std::string& line : lines)
        text += ToQString(line) + lineEnd;
    // Plain text and nothing else; the platform offers it to other programs in UTF-8.
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

} // namespace ui::Clipboard
