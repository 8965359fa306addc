// The system clipboard, which the program writes only on the user's command.
#pragma once

#include <span>
#include <string>

namespace ui::Clipboard {

// Puts the lines on the clipboard as plain text, each ended with a line feed.
void SetLines(std::span<const std::string> lines);

} // namespace ui::Clipboard
