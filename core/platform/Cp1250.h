#pragma once
#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Windows-1250 is the program's text encoding: lessons, typed bytes and the
// settings file all hold single bytes of it. Conversion goes through the C
// library's iconv; the table is built from it once, never written by hand.
namespace cp1250 {

// The Unicode character of one byte. The five bytes the code page leaves
// undefined map to the C1 control of the same number, as Windows does.
char16_t ToUnicode(unsigned char byte);

// The byte of a Unicode character, or nothing when the code page has none.
std::optional<unsigned char> FromUnicode(char32_t ch);

QString ToQString(std::string_view bytes);

// Characters without a Windows-1250 form become `replacement`; when
// `replaced` is given it is set to whether any was replaced.
std::string FromQString(const QString& text, char replacement = '?', bool* replaced = nullptr);

}  // namespace cp1250
