// The one place where the program's UTF-8 texts meet Qt's strings, and its fonts Qt's.
#pragma once

#include "ui/Controls.h"

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace ui {

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

QFont ToQFont(const Font& font);

} // namespace ui
