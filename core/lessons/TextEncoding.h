#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// An own text file may come in any of the encodings editors save today; the
// program keeps Windows-1250 bytes. These functions decide the encoding of
// a file's bytes and bring them to what the learner's keyboard types.
namespace textreader {

// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool JePlatneUtf8(std::string_view bajty);

enum class Kodovani { Windows1250, Utf8, Utf16 };

// UTF-16 when the bytes start with its byte-order mark; UTF-8 when they
// start with its mark, or when they hold multi-byte sequences and these are
// at least twice as many as the bytes that are not UTF-8 (a stray byte in a
// UTF-8 file); Windows-1250 otherwise, plain ASCII included.
Kodovani UrciKodovani(std::string_view bajty);

struct Prevod {
  std::string bajty;        // the text in Windows-1250
  bool nahrazeno = false;   // characters without a Windows-1250 form became "?"
  bool neplatne = false;    // bytes that were not UTF-8 in a UTF-8 text became "?"
  bool typografie = false;  // typographic quotes, dashes, ellipses or no-break spaces became keyboard ones
};

// The text of an own file in Windows-1250: decoded as UrciKodovani says
// (byte-order marks dropped), composed to normal form C with at most 30
// combining marks kept after each character, and with „ “ ” « » ‚ ‘ ’
// – — … and the no-break spaces turned into " ' - ... and a space.
// Control bytes pass through unchanged; a C1 control becomes the undefined
// byte 0x81, which stands for them all.
Prevod NaCp1250(std::string obsah);

// How many times the byte occurs in the text.
std::size_t Pocet(std::string_view text, char c);

}  // namespace textreader
