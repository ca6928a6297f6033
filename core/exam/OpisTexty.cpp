/*
 * Loads the copy-test texts from a file in the program folder. Lines are read and trimmed by
 * textreader, and everything before the first marker is skipped as a header. Each marker must
 * number the texts in order from 01 and be followed by a title line and at least one text line.
 * Any deviation fails the whole load with one message naming the fault, and a missing file gets
 * its own message about the installation.
 */
#include "core/exam/OpisTexty.h"

#include "core/lessons/Limits.h"
#include "core/lessons/TextReader.h"
#include "core/platform/ProgramDir.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view ZacatekZnacky = "$OPIS";

std::string Znacka(std::size_t cislo) {
  char znacka[32];
  // At least two digits: 3 gives "$OPIS:03" and 12 gives "$OPIS:12".
  std::snprintf(znacka, sizeof znacka, "$OPIS:%02zu", cislo);
  return znacka;
}

// A failed load carries no texts, only the error message.
NacteniOpisu Chyba(const QString& text) { return {{}, Hlaseni{Hlaseni::Druh::Chyba, text}}; }

// A marker closes the text before it, which must have had its title and a line.
QString NeuplnyText(const std::vector<TextOpisu>& texty, bool cekaNazev) {
  // Before the first marker nothing is closed yet. Otherwise the number in each message is
  // texty.size(), which is the 1-based number of the last text.
  if (texty.empty()) return {};
  if (cekaNazev) return QStringLiteral("Text %1 nemá název.").arg(texty.size());
  if (texty.back().radky.empty()) return QStringLiteral("Text %1 nemá kromě názvu žádný řádek.").arg(texty.size());
  return {};
}

// Reads the texts of `obsah` into `texty`; returns why the content is
// damaged, or nothing.
QString Precti(std::string_view obsah, std::vector<TextOpisu>& texty) {
  textreader::CtecRadku ctec(obsah);
  std::string radek;
  int cisloRadku = 0;
  bool cekaNazev = false;
  // A line over 254 bytes comes in pieces, but its first piece is already
  // too long, so the pieces never have to be told apart from lines.
  while (ctec.CtiRadek(radek)) {
    ++cisloRadku;
    textreader::UpravRadek(radek);
    // Any line starting with the prefix is taken as a marker and must be exactly the next one; for
    // example, "$OPIS:03" right after text 1 fails.
    if (radek.starts_with(ZacatekZnacky)) {
      if (QString vada = NeuplnyText(texty, cekaNazev); !vada.isEmpty()) return vada;
      if (radek != Znacka(texty.size() + 1))
        return QStringLiteral("Na řádku %1 má být značka %2.")
            .arg(cisloRadku)
            .arg(QString::fromLatin1(Znacka(texty.size() + 1)));
      texty.emplace_back();
      cekaNazev = true;
      continue;
    }
    if (texty.empty()) continue;  // the file header
    // An empty line anywhere after the first marker, even between texts, makes the file damaged.
    if (radek.empty()) return QStringLiteral("Řádek %1 je prázdný.").arg(cisloRadku);
    if (radek.size() > static_cast<std::size_t>(MaxZnakuRadku))
      return QStringLiteral("Řádek %1 má víc než %2 znaků.").arg(cisloRadku).arg(MaxZnakuRadku);
    if (cekaNazev)
      texty.back().nazev = radek;
    else
      texty.back().radky.push_back(radek);
    // Only the first line after a marker is the title; every later line belongs to the text.
    cekaNazev = false;
  }
  if (texty.empty()) return QStringLiteral("Neobsahuje žádný text.");
  // The end of the file closes the last text, just as a marker would.
  return NeuplnyText(texty, cekaNazev);
}

}  // namespace

int32_t TextOpisu::Uhozu() const {
  int32_t soucet = 0;
  // Each line's bytes plus one for its line end: lines of 10 and 5 bytes give 17.
  for (const std::string& r : radky) soucet += static_cast<int32_t>(r.size()) + 1;
  return soucet;
}

NacteniOpisu NactiOpisy(const QString& cesta) {
  std::string obsah;
  const textreader::CteniSouboru cteni = textreader::NactiObsah(cesta, obsah);
  // A missing file is told apart from one that exists but can't be opened or read.
  if (cteni.vysledek == textreader::Otevreni::Chybi)
    return Chyba(QStringLiteral("Instalace programu je asi neúplná či poškozená, protože chybí soubor textů "
                                "pro zkušební opis: ") +
                 cesta);
  if (cteni.vysledek != textreader::Otevreni::Ok)
    return Chyba(QStringLiteral("Nemohu otevřít soubor textů pro zkušební opis: ") + cesta + QLatin1Char(' ') +
                 textreader::Duvod(cteni) + QStringLiteral(" Zkuste obnovit instalaci tohoto programu."));
  NacteniOpisu nacteni;
  if (QString vada = Precti(obsah, nacteni.texty); !vada.isEmpty())
    return Chyba(QStringLiteral("Soubor textů pro zkušební opis je poškozený: ") + cesta + QLatin1Char(' ') + vada +
                 QStringLiteral(" Zkuste obnovit instalaci tohoto programu."));
  return nacteni;
}

NacteniOpisu NactiOpisy() { return NactiOpisy(ProgramDir() + QString::fromLatin1(SouborOpisu)); }
