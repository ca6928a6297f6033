#pragma once
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The reading rules that the lesson data files and own text files share.
// A file is read whole into memory once per load; nothing is kept between
// loads. Text is Windows-1250 bytes throughout.
namespace textreader {

// The longest piece one read returns, its line end included. A physical
// line longer than that comes back as several lines.
constexpr std::size_t DelkaKusu = 254;

// Byte 26 (Ctrl-Z) ends a text file, as old editors wrote it.
constexpr char KonecSouboru = 26;

enum class Otevreni { Ok, Chybi, Nelze };

// Reads the whole file into `obsah`. Chybi when no file of that name exists,
// Nelze when it exists but cannot be opened or read (a folder, no rights).
Otevreni NactiObsah(const QString& cesta, std::string& obsah);

// Text mode: every CR byte is dropped wherever it stands and the text ends
// at the first Ctrl-Z.
std::string TextovyRezim(std::string_view obsah);

// Drops every byte below 32 at the end of the line (the line end, trailing
// tabs); spaces and bytes from 32 upwards stay.
void OrizniKonec(std::string& radek);

// Reads a text in text mode line by line, in pieces of at most DelkaKusu
// bytes, with the end-of-file flag the loaders test:
//  - a piece ends after its LF, or when it holds DelkaKusu bytes, or at the
//    end of the text;
//  - the flag is set by the read that runs into the end of the text, so a
//    last line without a line end is returned with the flag already set,
//    while after a last line with its LF the flag is set only by the next
//    read, which returns nothing.
class CtecRadku {
 public:
  explicit CtecRadku(std::string_view obsah);

  // The next piece including its LF, if any. False (and an empty line) when
  // nothing was left to read.
  bool CtiRadek(std::string& radek);
  bool Konec() const { return konec_; }

 private:
  std::string text_;
  std::size_t pozice_ = 0;
  bool konec_ = false;
};

// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool JePlatneUtf8(std::string_view bajty);

struct Utf8Text {
  std::string bajty;       // the text in Windows-1250
  bool nahrazeno = false;  // some character had no Windows-1250 form
};

// An own text file saved as UTF-8 is brought to what the keyboard types:
// when the bytes are valid UTF-8 and hold a byte above 127 or start with the
// byte-order mark (which is dropped), the text is composed to normal form C,
// typographic quotes, dashes, the ellipsis and no-break spaces become their
// plain forms, and the rest is converted to Windows-1250 with "?" for what it
// lacks. Any other content is Windows-1250 already: nothing is returned.
std::optional<Utf8Text> Utf8NaCp1250(std::string_view obsah);

}  // namespace textreader
