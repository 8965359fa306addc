// The program's UTF-8 texts to and from Qt's strings, and its fonts to Qt's.
#include "ui/Text.h"

namespace ui {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) { return text.toStdString(); }

QFont ToQFont(const Font& font)
{
    QFont result;
    if (!font.Name.empty())
        result.setFamily(QString::fromStdString(font.Name));
    if (font.PixelSize > 0)
        result.setPixelSize(font.PixelSize);
    result.setBold(font.Bold);
    return result;
}

} // namespace ui
