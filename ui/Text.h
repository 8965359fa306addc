// The one place where the program's Windows-1252 texts meet Qt's strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

} // namespace ui
