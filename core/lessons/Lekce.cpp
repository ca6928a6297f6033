/*
 * Loads built-in lessons and own text files into the one LEKCE store and walks the learner through
 * its lines. Both loaders read the whole file through textreader and build the heading and lines
 * in locals. Only a successful load hands them to Prevezmi, which clears the position, drops any
 * held saved line and totals the keystrokes of the text. The navigation methods then move
 * CisloRadku and keep UhozuPred and UhozuRadku in step, so PodilHotovo can turn the characters
 * typed on a line into a fraction of the whole text.
 */
#include "core/lessons/Lekce.h"

#include "core/lessons/Limits.h"
#include "core/lessons/OwnText.h"
#include "core/lessons/TextReader.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"

#include <QFileInfo>

#include <cstdio>
#include <utility>

LEKCE AktLekce;

namespace {

// Only lessons 12 to 22 differ between the two keyboards.
const char* SouborLekci(int cislo, bool qwertz) {
  // Any number up to 11, zero and negative ones included, reads the first file; whether the lesson
  // exists is decided by the marker search.
  if (cislo <= 11) return "ZEKOCA.DAT";
  if (cislo <= 22) return qwertz ? "ZEKOCBZ.DAT" : "ZEKOCBY.DAT";
  return "ZEKOCC.DAT";
}

// Built-in lines are cut, not wrapped, so the carriage never runs past the line end.
void ZkratNaMax(std::string& radek) {
  if (radek.size() > static_cast<std::size_t>(MaxZnakuRadku)) radek.resize(MaxZnakuRadku);
}

Nacteni Chyba(const QString& text) { return {false, Hlaseni{Hlaseni::Druh::Chyba, text}}; }

}  // namespace

LEKCE::LEKCE()
    : Cislo(0),
      UlozenyRadek(0),
      QWERTZ(false),
      CisloAkt(0),
      CisloRadku(0),
      UhozuVLekci(0),
      UhozuPred(0),
      UhozuRadku(0) {
  // The initializers set the fields Vymaz leaves alone; Vymaz then empties the text, the position
  // and the counts.
  Vymaz();
}

void LEKCE::Vymaz() {
  Radky = RadkyTextu();  // a huge text gives its memory back
  CisloAkt = 0;
  CisloRadku = 0;
  UhozuVLekci = 0;
  UhozuPred = 0;
  UhozuRadku = 0;
  AktSoubor.clear();
}

// The file, heading and lines are all held in locals, and the store is touched only at Prevezmi,
// which is why every early return leaves the text in progress untouched.
Nacteni LEKCE::NactiLekci(int cislo, bool qwertz) {
  const QString plneJmeno = ProgramDir() + QString::fromLatin1(SouborLekci(cislo, qwertz));
  std::string obsah;
  const textreader::CteniSouboru cteni = textreader::NactiObsah(plneJmeno, obsah);
  if (cteni.vysledek == textreader::Otevreni::Chybi)
    return Chyba(QStringLiteral("Instalace programu je asi neúplná či poškozená, protože chybí soubor lekcí: ") +
                 plneJmeno);
  if (cteni.vysledek != textreader::Otevreni::Ok)
    return Chyba(QStringLiteral("Nemohu otevřít soubor lekcí: ") + plneJmeno + QLatin1Char(' ') +
                 textreader::Duvod(cteni) + QStringLiteral(" Zkuste obnovit instalaci tohoto programu."));

  char znacka[32];
  // Lesson 7 gives "$LEKCE:07". The two digits matter because the match is by prefix: "$LEKCE:1"
  // would also match the markers of lessons 10 to 19.
  std::snprintf(znacka, sizeof znacka, "$LEKCE:%02d", cislo);
  textreader::CtecRadku ctec(obsah);
  std::string radek;
  while (!ctec.Konec()) {
    if (!ctec.CtiRadek(radek)) break;
    if (radek.starts_with(znacka)) break;
  }
  // A marker that is the last line without a line end has run into the
  // end of the file as well: its lesson has no heading, so it counts as
  // missing.
  if (ctec.Konec())
    return Chyba(QStringLiteral("Instalace programu je asi neúplná či poškozená, protože v souborech lekcí "
                                "chybí lekce ") +
                 QString::number(cislo));

  // The line right after the marker is the heading. The check above guarantees there is something
  // left to read.
  ctec.CtiRadek(radek);
  textreader::UpravRadek(radek);
  std::string nadpis = radek;  // the heading is kept whole
  RadkyTextu radky;
  // The lesson's lines run until the next marker, the first line left empty after trimming, or the
  // end of the file. A blank line straight after the heading therefore gives a lesson of 0 lines.
  for (;;) {
    ctec.CtiRadek(radek);
    // The marker is tested on the raw line, before UpravRadek can change it.
    if (radek.starts_with("$LEKCE:")) break;
    textreader::UpravRadek(radek);
    ZkratNaMax(radek);
    if (radek.empty()) break;
    radky.push_back(radek);
    // End of file is tested after the push, so a last line without a line end is still kept.
    if (ctec.Konec()) break;
  }
  if (radky.empty())
    return Chyba(QStringLiteral("Instalace programu je asi neúplná či poškozená, protože lekce ") +
                 QString::number(cislo) + QStringLiteral(" obsahuje 0 řádků."));

  // Cislo and CisloAkt are set only after Prevezmi, because its Vymaz zeroes CisloAkt.
  Prevezmi(std::move(nadpis), std::move(radky));
  QWERTZ = qwertz;
  Cislo = cislo;
  CisloAkt = cislo;
  return {true, std::nullopt};
}

Nacteni LEKCE::NactiSoubor(const QString& jmeno) {
  std::string obsah;
  const textreader::CteniSouboru cteni = textreader::NactiObsah(jmeno, obsah);
  if (cteni.vysledek != textreader::Otevreni::Ok)
    return Chyba(QStringLiteral("Nemohu otevřít soubor: ") + jmeno + QLatin1Char(' ') + textreader::Duvod(cteni));
  // The file name is the heading used when the first line is too long to be one.
  textreader::VlastniText text =
      textreader::CtiVlastniText(std::move(obsah), cp1250::FromQString(QFileInfo(jmeno).fileName()));
  if (text.binarni)
    return Chyba(QStringLiteral("Nemohu použít soubor: ") + jmeno +
                 QStringLiteral(".\r\nNení to textový soubor, ale asi program, obrázek nebo jiná binární data."));
  // The load fails as a notice, not as an error, and the store stays as it was.
  if (text.radky.empty())
    return {false, Hlaseni{Hlaseni::Druh::Info, QStringLiteral("Nenalezeny žádné řádky s textem!")}};

  Prevezmi(std::move(text.nadpis), std::move(text.radky));
  // These are set after Prevezmi because Vymaz zeroes CisloAkt and clears AktSoubor.
  CisloAkt = -1;
  UzivSoubor = jmeno;
  AktSoubor = jmeno;

  QString zprava;
  if (text.rozdeleno) zprava = QStringLiteral("Dlouhé řádky byly rozděleny. ");
  if (text.preskoceno) zprava += QStringLiteral("Prázdné řádky byly přeskočené. ");
  if (text.ridici)
    zprava += QStringLiteral("Řídicí znaky, které na klávesnici napsat nejde, byly vynechány nebo nahrazeny mezerou. ");
  if (text.typografie)
    zprava += QStringLiteral(
        "Typografické uvozovky, pomlčky, trojtečky a pevné mezery byly nahrazeny znaky "
        "z klávesnice. ");
  if (text.neplatne) zprava += QStringLiteral("Chybné bajty v kódování UTF-8 byly nahrazeny otazníkem. ");
  if (text.nahrazeno) zprava += QStringLiteral("Znaky, které kódování Windows-1250 nezná, byly nahrazeny otazníkem. ");
  // Each flag adds one sentence; a file that needed no change loads without a notice.
  if (zprava.isEmpty()) return {true, std::nullopt};
  zprava += QStringLiteral("\r\nUpravte formát souboru, abyste se vyhnuli této zprávě. Návod najdete v nápovědě (F1).");
  return {true, Hlaseni{Hlaseni::Druh::Info, zprava}};
}

void LEKCE::Prevezmi(std::string nadpis, RadkyTextu radky) {
  Vymaz();
  // Loading any text ends the hold on an own file's saved line, so UlozPozici writes the new
  // position.
  PodrzenyRadek.reset();
  UvodniRadek = std::move(nadpis);
  Radky = std::move(radky);
  // The total is taken once per load, and PodilHotovo divides by it.
  UhozuVLekci = static_cast<int32_t>(Radky.Uhozu());
}

bool LEKCE::VyberRadek(std::string& radek) {
  if (CisloRadku < 1 || CisloRadku > static_cast<int32_t>(Radky.size())) return false;
  radek.assign(Radky.Radek(static_cast<std::size_t>(CisloRadku - 1)));
  UhozuRadku = static_cast<int32_t>(radek.size()) + 1;
  return true;
}

bool LEKCE::DalsiRadek(std::string& radek) {
  if (CisloRadku + 1 > static_cast<int32_t>(Radky.size())) return false;
  UhozuPred += UhozuRadku;
  ++CisloRadku;
  return VyberRadek(radek);
}

bool LEKCE::PrvniRadek(std::string& radek) {
  CisloRadku = 0;
  UhozuPred = 0;
  UhozuRadku = 0;
  return DalsiRadek(radek);
}

bool LEKCE::PredchoziRadek(std::string& radek) {
  if (CisloRadku - 1 < 1) return false;
  --CisloRadku;
  VyberRadek(radek);
  UhozuPred -= UhozuRadku;
  if (UhozuPred < 0) UhozuPred = 0;
  return true;
}

int32_t LEKCE::SpoctiUhozuPred() {
  const int32_t pocet = static_cast<int32_t>(Radky.size());
  UhozuPred = CisloRadku > 1 ? static_cast<int32_t>(Radky.UhozuPred(static_cast<std::size_t>(CisloRadku - 1))) : 0;
  // Outside 1..size there is no current line, so its count is 0.
  UhozuRadku = (CisloRadku >= 1 && CisloRadku <= pocet)
                   ? static_cast<int32_t>(Radky.Radek(static_cast<std::size_t>(CisloRadku - 1)).size()) + 1
                   : 0;
  return UhozuPred;
}

double LEKCE::PodilHotovo(int p) const {
  // UhozuVLekci 100, UhozuPred 10 and p 5 give 0.15.
  if (UhozuVLekci <= 0 || CisloRadku <= 0) return 0.0;
  return static_cast<double>(p + UhozuPred) / static_cast<double>(UhozuVLekci);
}
