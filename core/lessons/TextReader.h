#pragma once
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// The reading rules that the lesson data files and own text files share.
// A file is read whole into memory once per load; nothing is kept between
// loads. Text is Windows-1250 bytes throughout.
namespace textreader {

// The longest piece one read returns, its line end not counted. A physical
// line longer than that comes back as several lines.
constexpr std::size_t DelkaKusu = 254;

// Byte 26 (Ctrl-Z) ends a text file, as old editors wrote it.
constexpr char KonecSouboru = 26;

// Nothing longer is read: no text for typing comes near it, and a device
// or a huge file must not fill the memory.
constexpr std::size_t MaxVelikostSouboru = std::size_t{64} << 20;

// Why a file could not be read.
enum class Otevreni { Ok, Chybi, BezPrava, Slozka, NeniSoubor, PrilisVelky, ChybaCteni };

struct CteniSouboru {
  Otevreni vysledek = Otevreni::Ok;
  int chyba = 0;  // the system's error number of ChybaCteni
};

// Reads the whole of a regular file into `obsah`, at most
// MaxVelikostSouboru bytes. Devices, pipes and folders are refused without
// being read, so that a pipe cannot block the program.
CteniSouboru NactiObsah(const QString& cesta, std::string& obsah);

// The reason of a failed read as a Czech sentence for the learner.
QString Duvod(const CteniSouboru& cteni);

// Text mode: every CR byte is dropped wherever it stands and the text ends
// at the first Ctrl-Z.
std::string TextovyRezim(std::string_view obsah);

// Drops every byte below 32 at the end of the line (the line end, trailing
// tabs); spaces and all bytes from 32 upwards stay.
void OrizniKonec(std::string& radek);

// What every line read goes through: OrizniKonec, then each tab inside the
// line becomes one space, since Tab is not a key the learner types.
void UpravRadek(std::string& radek);

// Reads a text in text mode line by line, in pieces of at most DelkaKusu
// bytes, with the end-of-file flag the loaders test:
//  - a piece ends after its LF, or when it holds DelkaKusu bytes, or at the
//    end of the text; a LF right after a full piece is that piece's line
//    end, not an empty line of its own;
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

}  // namespace textreader
