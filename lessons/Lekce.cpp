/*
 * Loads the typing text into the global AktLekce and walks it line by line. NactiLekci takes a
 * numbered lesson from the lesson files in the program directory, and NactiSoubor takes a user's
 * text file. Both read through textreader and check the result before replacing the current text
 * via Prevezmi, so a failed load leaves the previous text in place. After a load, PrvniRadek must
 * run before lines are handed out. DalsiRadek, PredchoziRadek and SpoctiUhozuPred keep UhozuPred,
 * the strokes of the lines before the current one, in step with CisloRadku, and PodilHotovo turns
 * it into the share done.
 */
#include "lessons/Lekce.h"

#include "lessons/Limits.h"
#include "lessons/TextReader.h"
#include "platform/ProgramDir.h"

#include <cstdio>
#include <utility>

LEKCE AktLekce;

namespace {

// Only lessons 12 to 22 differ between the two keyboards.
const char* SouborLekci(int cislo, bool qwertz) {
  // Lesson 5 gives ZEKOCA.DAT, lesson 15 with qwertz gives ZEKOCBZ.DAT, and lesson 30 gives
  // ZEKOCC.DAT. Numbers of 0 or below also fall to the first file.
  if (cislo <= 11) return "ZEKOCA.DAT";
  if (cislo <= 22) return qwertz ? "ZEKOCBZ.DAT" : "ZEKOCBY.DAT";
  return "ZEKOCC.DAT";
}

int32_t SoucetUhozu(const std::vector<std::string>& radky) {
  int32_t soucet = 0;
  // Each line counts one extra stroke for the Enter at its end: "abc" and "de" give 4 + 3 = 7.
  for (const std::string& r : radky) soucet += static_cast<int32_t>(r.size()) + 1;
  return soucet;
}

void ZkratNaMax(std::string& radek, bool* zkraceno = nullptr) {
  // The flag is only ever set, never cleared, so it reports whether any line of the file was cut.
  if (radek.size() > static_cast<std::size_t>(MaxZnakuRadku)) {
    radek.resize(MaxZnakuRadku);
    if (zkraceno) *zkraceno = true;
  }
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
  Vymaz();
}

// Clears the text and the position. Cislo, QWERTZ, UvodniRadek, UzivSoubor and UlozenyRadek are
// kept.
void LEKCE::Vymaz() {
  Radky.clear();
  CisloAkt = 0;
  CisloRadku = 0;
  UhozuVLekci = 0;
  UhozuPred = 0;
  UhozuRadku = 0;
  AktSoubor.clear();
}

Nacteni LEKCE::NactiLekci(int cislo, bool qwertz) {
  const QString plneJmeno = ProgramDir() + QString::fromLatin1(SouborLekci(cislo, qwertz));
  std::string obsah;
  switch (textreader::NactiObsah(plneJmeno, obsah)) {
    case textreader::Otevreni::Chybi:
      return Chyba(QStringLiteral("Instalace programu bude asi neúplná či poškozena, protože chybí soubor lekcí: ") +
                   plneJmeno);
    case textreader::Otevreni::Nelze:
      return Chyba(QStringLiteral("Nemohu otevřít soubor lekcí: ") + plneJmeno +
                   QStringLiteral(" Windows zablokovaly přístup k němu. Zkuste restartovat program, eventuálně "
                                  "Windows, popřípadně obnovit instalaci tohoto programu."));
    case textreader::Otevreni::Ok: break;
  }

  char znacka[32];
  // Lesson 5 gives "$LEKCE:05". The marker is matched as a line prefix, so text after it on the
  // same line is allowed.
  std::snprintf(znacka, sizeof znacka, "$LEKCE:%02d", cislo);
  textreader::CtecRadku ctec(obsah);
  std::string radek;
  while (!ctec.Konec()) {
    // A failed read also ends the scan. Konec() then tells whether the marker was found.
    if (!ctec.CtiRadek(radek)) break;
    if (radek.starts_with(znacka)) break;
  }
  // A marker that is the last line without a line end has run into the
  // end of the file as well: its lesson has no heading, so it counts as
  // missing.
  if (ctec.Konec())
    return Chyba(QStringLiteral("Instalace programu bude asi neúplná či poškozena, protože v souborech lekcí "
                                "chybí lekce ") +
                 QString::number(cislo));

  // The line after the marker is the heading, whatever it holds.
  ctec.CtiRadek(radek);
  textreader::OrizniKonec(radek);
  std::string nadpis = radek;  // the heading is kept whole
  std::vector<std::string> radky;
  for (;;) {
    // At the end of the text CtiRadek returns false with an empty line, and the empty-line check
    // below stops the loop.
    ctec.CtiRadek(radek);
    // The next lesson's marker ends this one. It is checked before trimming.
    if (radek.starts_with("$LEKCE:")) break;
    textreader::OrizniKonec(radek);
    ZkratNaMax(radek);
    // An empty line, or one made only of control characters, ends the lesson. NactiSoubor skips
    // such a line instead.
    if (radek.empty()) break;
    radky.push_back(radek);
    if (ctec.Konec()) break;
  }
  if (radky.empty())
    return Chyba(QStringLiteral("Instalace programu bude asi neúplná či poškozena, protože lekce ") +
                 QString::number(cislo) + QStringLiteral(" obsahuje 0 řádků."));

  // Nothing of the current lesson has changed before this point, so every error above leaves it as
  // it was.
  Prevezmi(std::move(nadpis), std::move(radky));
  QWERTZ = qwertz;
  Cislo = cislo;
  // CisloAkt holds the lesson number here; NactiSoubor sets it to -1 for a user's file.
  CisloAkt = cislo;
  return {true, std::nullopt};
}

Nacteni LEKCE::NactiSoubor(const QString& jmeno) {
  std::string obsah;
  // A missing file gets the same message as a blocked one.
  if (textreader::NactiObsah(jmeno, obsah) != textreader::Otevreni::Ok)
    return Chyba(
        QStringLiteral("Nemohu otevřít soubor: ") + jmeno +
        QStringLiteral(" Windows zablokovaly přístup k němu. Zkuste restartovat program, eventuálně Windows."));
  // A file saved as UTF-8 is turned into Windows-1250 before the line
  // rules, so that pieces and cuts count the bytes the program keeps.
  bool nahrazeno = false;
  if (auto utf8 = textreader::Utf8NaCp1250(obsah)) {
    obsah = std::move(utf8->bajty);
    nahrazeno = utf8->nahrazeno;
  }

  textreader::CtecRadku ctec(obsah);
  std::string radek;
  // The first line is the heading even when it is empty, and it is not cut to MaxZnakuRadku.
  ctec.CtiRadek(radek);
  textreader::OrizniKonec(radek);
  std::string nadpis = radek;  // the heading is kept whole
  std::vector<std::string> radky;
  bool zkraceno = false;
  bool preskoceno = false;
  for (;;) {
    if (!ctec.CtiRadek(radek)) break;
    textreader::OrizniKonec(radek);
    ZkratNaMax(radek, &zkraceno);
    // Empty lines are dropped and the reading goes on; the user is told in the message below.
    if (radek.empty()) {
      preskoceno = true;
      continue;
    }
    radky.push_back(radek);
    if (ctec.Konec()) break;
  }
  // Reported as info rather than an error, and the current text stays loaded.
  if (radky.empty()) return {false, Hlaseni{Hlaseni::Druh::Info, QStringLiteral("Nenalezeny žádné řádky s textem!")}};

  Prevezmi(std::move(nadpis), std::move(radky));
  // Cislo and QWERTZ keep the last lesson's values.
  CisloAkt = -1;
  UzivSoubor = jmeno;
  AktSoubor = jmeno;

  QString zprava;
  // Each problem adds its own sentence. With a cut line and a skipped one, both sentences appear,
  // followed once by the advice.
  if (zkraceno)
    zprava =
        QStringLiteral("Řádky delší než ") + QString::number(MaxZnakuRadku) + QStringLiteral(" znaků jsou zkrácené. ");
  if (preskoceno) zprava += QStringLiteral("Prázdné řádky byly přeskočené. ");
  if (nahrazeno) zprava += QStringLiteral("Znaky, které kódování Windows-1250 nezná, byly nahrazeny otazníkem. ");
  if (zprava.isEmpty()) return {true, std::nullopt};
  zprava += QStringLiteral("\r\nUpravte formát souboru, abyste se vyhnuli této zprávě. Návod najdete v HELPu.");
  return {true, Hlaseni{Hlaseni::Druh::Info, zprava}};
}

void LEKCE::Prevezmi(std::string nadpis, std::vector<std::string> radky) {
  // Position and counters go back to zero, so PrvniRadek must run before VyberRadek yields a line.
  Vymaz();
  UvodniRadek = std::move(nadpis);
  Radky = std::move(radky);
  UhozuVLekci = SoucetUhozu(Radky);
}

bool LEKCE::VyberRadek(std::string& radek) {
  // CisloRadku is 1-based. Outside 1..size nothing changes, radek included.
  if (CisloRadku < 1 || CisloRadku > static_cast<int32_t>(Radky.size())) return false;
  radek = Radky[static_cast<std::size_t>(CisloRadku - 1)];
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
  UhozuPred = 0;
  // Rebuilt from the lines themselves rather than stepped, so it is right for any CisloRadku. A
  // number past the end sums every line and leaves UhozuRadku at 0.
  for (int32_t k = 1; k < CisloRadku && k <= pocet; ++k)
    UhozuPred += static_cast<int32_t>(Radky[static_cast<std::size_t>(k - 1)].size()) + 1;
  UhozuRadku = (CisloRadku >= 1 && CisloRadku <= pocet)
                   ? static_cast<int32_t>(Radky[static_cast<std::size_t>(CisloRadku - 1)].size()) + 1
                   : 0;
  return UhozuPred;
}

double LEKCE::PodilHotovo(int p) const {
  // p is the strokes typed in the current line. With UhozuVLekci 7, UhozuPred 4 and p 2, the
  // result is 6/7 ≈ 0.86. The result is not capped at 1.
  if (UhozuVLekci <= 0 || CisloRadku <= 0) return 0.0;
  return static_cast<double>(p + UhozuPred) / static_cast<double>(UhozuVLekci);
}
