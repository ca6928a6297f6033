/*
 * Runs one copy test on a lesson store, statistics, options and error tallies of its own, and
 * reads the test's command-line options. The constructor gives the learner's options the test's
 * rules, and psani_ is declared after the members it is built from, so they exist when it is
 * constructed. Nacti fills the store from a program text and NactiVlastniOpis from a file; both
 * end with Psani's NastavOpis. CtiSpusteniOpisu, OverCisloTextu and NahodneCisloTextu turn --opis
 * and --text into a level and a text number, where 0 means a random one.
 */
#include "core/exam/ZkusebniOpis.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include "core/drill/TypingState.h"
#include "core/platform/Cp1250.h"

namespace {

TOptionsRec VolbyOpisu(TOptionsRec volby) {
  volby.MoveOnError = true;
  volby.ErrIsRep = 0;
  return volby;
}

Hlaseni Chyba(const QString& text) { return {Hlaseni::Druh::Chyba, text}; }

// The value of `--volba=VALUE`; an empty one for a bare `--volba`; nothing
// for any other argument.
std::optional<QString> Hodnota(const QString& argument, QLatin1String volba) {
  if (argument == volba) return QString();
  // The character after the name must be '=': "--text=3" gives "3", while "--textx" gives nothing.
  if (argument.size() > volba.size() && argument.startsWith(volba) && argument.at(volba.size()) == QLatin1Char('='))
    return argument.mid(volba.size() + 1);
  return std::nullopt;
}

QString VycetUrovni() {
  QStringList slova;
  for (UrovenOpisu u : VsechnyUrovne) slova << SlovoUrovne(u);
  return slova.join(QStringLiteral(", "));
}

}  // namespace

ZkusebniOpis::ZkusebniOpis(const TOptionsRec& volbyUcene, tick::Source hodiny)
    : volby_(VolbyOpisu(volbyUcene)), psani_(lekce_, stats_, volby_, chyby_, chybyPosledniho_, hodiny) {}

// An empty text returns before the store is cleared, so nothing of it reaches the store.
Odezva ZkusebniOpis::Nacti(UrovenOpisu uroven, const TextOpisu& text) {
  if (text.radky.empty()) {
    Odezva o;
    o.hlaseni = Chyba(QStringLiteral("Zkušební text „%1“ nemá žádný řádek.").arg(cp1250::ToQString(text.nazev)));
    return o;
  }
  lekce_.Vymaz();
  lekce_.UvodniRadek = text.nazev;
  lekce_.Radky = text.radky;
  // The keystroke count includes one line end per line.
  lekce_.UhozuVLekci = text.Uhozu();
  lekce_.CisloAkt = 0;
  uroven_ = uroven;
  nazev_ = cp1250::ToQString(text.nazev);
  return psani_.NastavOpis(uroven);
}

Odezva ZkusebniOpis::NactiVlastniOpis(UrovenOpisu uroven, const QString& soubor) {
  Odezva o;
  // A file that loads can still bring a warning in its hlaseni, so that warning is kept in o.
  Nacteni n = lekce_.NactiSoubor(soubor);
  o.hlaseni = std::move(n.hlaseni);
  if (!n) return o;
  if (lekce_.Radky.empty()) {
    o.hlaseni = Chyba(QStringLiteral("Soubor %1 nemá žádný řádek k opisu.").arg(soubor));
    return o;
  }
  uroven_ = uroven;
  nazev_ = QFileInfo(soubor).fileName();
  // NastavOpis's answer replaces o whole, so the load warning is saved first and put back
  // afterwards.
  std::optional<Hlaseni> upozorneni = std::move(o.hlaseni);
  o = psani_.NastavOpis(uroven);
  o.hlaseni = std::move(upozorneni);
  return o;
}

SpusteniOpisu CtiSpusteniOpisu(const QStringList& argumenty) {
  SpusteniOpisu s;
  std::optional<QString> text;
  // Starts at 1 to skip the program's name. When --text appears more than once, the last one wins;
  // an unknown --opis level stops reading at once.
  for (qsizetype i = 1; i < argumenty.size(); ++i) {
    const QString& a = argumenty.at(i);
    if (const std::optional<QString> slovo = Hodnota(a, QLatin1String("--opis"))) {
      s.uroven = UrovenZeSlova(*slovo);
      if (!s.uroven) {
        s.chyba = QStringLiteral("Volba --opis: neznámá úroveň zkušebního opisu „%1“. Platné úrovně jsou %2.")
                      .arg(*slovo, VycetUrovni());
        return s;
      }
    } else if (std::optional<QString> cislo = Hodnota(a, QLatin1String("--text"))) {
      text = std::move(cislo);
    }
  }
  // --text is checked after the loop, so it may come before or after --opis.
  if (text) {
    bool ok = false;
    s.cisloTextu = text->toInt(&ok);
    // "abc", "0" and "-2" are all rejected, and a bare --text gives an empty string that toInt
    // refuses; the number goes back to 0.
    if (!ok || s.cisloTextu < 1) {
      s.cisloTextu = 0;
      s.chyba = QStringLiteral("Volba --text: „%1“ není číslo zkušebního textu (celé číslo od 1).").arg(*text);
    } else if (!s.uroven) {
      s.chyba = QStringLiteral("Volba --text platí jen spolu s volbou --opis=ÚROVEŇ.");
    }
  }
  return s;
}

QString OverCisloTextu(int cisloTextu, int pocetTextu) {
  // 0 passes, since it asks for a random text.
  if (cisloTextu >= 0 && cisloTextu <= pocetTextu) return {};
  return QStringLiteral("Volba --text: zkušební text číslo %1 není, texty jsou očíslované od 1 do %2.")
      .arg(cisloTextu)
      .arg(pocetTextu);
}

int NahodneCisloTextu(int pocetTextu) {
  // bounded(n) gives 0..n-1, so five texts give 1..5; with no texts the answer is 0.
  return pocetTextu < 1 ? 0 : static_cast<int>(QRandomGenerator::global()->bounded(pocetTextu)) + 1;
}
