// Windows-1252 to and from Unicode. Bytes 0x80 to 0x9F carry typographic characters;
// the rest of the upper half is the same as Latin-1.
#include "ui/Text.h"

#include <array>

namespace ui {
namespace {
// Five positions of the range are unassigned in Windows-1252; they map to themselves.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString ToQString(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            result.append(QChar(HighControlRange[byte - 0x80]));
        else
            result.append(QChar(static_cast<char16_t>(byte)));
    }
    return result;
}

std::string FromQString(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            result.push_back(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
            if (HighControlRange[i] == u) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        }
        result.push_back(byte);
    }
    return result;
}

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
