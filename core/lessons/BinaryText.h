#pragma once
#include <string_view>

namespace textreader {

// A text that no one would type: it holds a NUL byte, or more than a tenth
// of it are control characters other than tab, line ends, form feed and
// Ctrl-Z. Given the text in Windows-1250.
bool JeBinarni(std::string_view text);

}  // namespace textreader
