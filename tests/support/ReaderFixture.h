#pragma once

// Shared by the reader tests: text helpers, the messages a load reports, and
// a temporary program folder to put lesson and own files in.
#include "core/lessons/Lekce.h"
#include "core/lessons/Limits.h"
#include "core/lessons/TextEncoding.h"
#include "core/lessons/TextReader.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "tests/support/PeakMemory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using textreader::CtecRadku;

// Windows-1250 bytes of a text written in this UTF-8 source.
inline std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }

inline std::string Krat(std::size_t n, char c) { return std::string(n, c); }

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct Zprava {
  bool jeChyba;
  QString text;
  bool operator==(const Zprava&) const = default;
};

inline void PrintTo(const Zprava& z, std::ostream* os) {
  *os << (z.jeChyba ? "problem: " : "info: ") << z.text.toStdString();
}

inline const QString kRadaNaKonci =
    U("\r\nUpravte formát souboru, abyste se vyhnuli této zprávě. Návod najdete v nápovědě (F1).");
inline const QString kRozdeleno = U("Dlouhé řádky byly rozděleny. ");
inline const QString kPreskoceno = U("Prázdné řádky byly přeskočené. ");
inline const QString kNahrazeno = U("Znaky, které kódování Windows-1250 nezná, byly nahrazeny otazníkem. ");
inline const QString kTypografie =
    U("Typografické uvozovky, pomlčky, trojtečky a pevné mezery byly nahrazeny znaky z klávesnice. ");
inline const QString kNeplatne = U("Chybné bajty v kódování UTF-8 byly nahrazeny otazníkem. ");
inline const QString kRidici =
    U("Řídicí znaky, které na klávesnici napsat nejde, byly vynechány nebo nahrazeny mezerou. ");

// A text cut into pieces of `n`: how a word longer than a line is broken.
inline std::vector<std::string> PoKusech(const std::string& s, std::size_t n) {
  std::vector<std::string> kusy;
  for (std::size_t i = 0; i < s.size(); i += n) kusy.push_back(s.substr(i, n));
  return kusy;
}

inline std::string Utf16(const char* utf8, bool le) {
  std::string b = le ? "\xff\xfe" : "\xfe\xff";
  for (QChar c : QString::fromUtf8(utf8)) {
    const char16_t u = c.unicode();
    const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
    b += le ? std::string{lo, hi} : std::string{hi, lo};
  }
  return b;
}

// Every member, so that "unchanged" can be checked in one go.
inline void OcekavejStejne(const LEKCE& a, const LEKCE& b) {
  EXPECT_EQ(a.Radky, b.Radky);
  EXPECT_EQ(a.UvodniRadek, b.UvodniRadek);
  EXPECT_EQ(a.Cislo, b.Cislo);
  EXPECT_EQ(a.UzivSoubor, b.UzivSoubor);
  EXPECT_EQ(a.UlozenyRadek, b.UlozenyRadek);
  EXPECT_EQ(a.QWERTZ, b.QWERTZ);
  EXPECT_EQ(a.CisloAkt, b.CisloAkt);
  EXPECT_EQ(a.AktSoubor, b.AktSoubor);
  EXPECT_EQ(a.CisloRadku, b.CisloRadku);
  EXPECT_EQ(a.UhozuVLekci, b.UhozuVLekci);
  EXPECT_EQ(a.UhozuPred, b.UhozuPred);
  EXPECT_EQ(a.UhozuRadku, b.UhozuRadku);
}

// What a load reported, as the main window would show it.
inline void Zapamatuj(const Nacteni& n, std::vector<Zprava>& zpravy) {
  if (n.hlaseni) zpravy.push_back({n.hlaseni->druh == Hlaseni::Druh::Chyba, n.hlaseni->text});
}

inline int32_t Uhozu(const std::vector<std::string>& radky) {
  int32_t s = 0;
  for (const auto& r : radky) s += static_cast<int32_t>(r.size()) + 1;
  return s;
}

// A temp folder that stands in for the program folder, and the messages
// the loads reported.
class ReaderSoubory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetProgramDirForTests(dir_.path());
  }
  void TearDown() override { SetProgramDirForTests(QString()); }

  bool Lekci(LEKCE& l, int cislo, bool qwertz) {
    const Nacteni n = l.NactiLekci(cislo, qwertz);
    Zapamatuj(n, zpravy_);
    return n.ok;
  }
  bool Soubor(LEKCE& l, const QString& jmeno) {
    const Nacteni n = l.NactiSoubor(jmeno);
    Zapamatuj(n, zpravy_);
    return n.ok;
  }

  QString Cesta(const QString& jmeno) const { return dir_.path() + QLatin1Char('/') + jmeno; }

  void Zapis(const QString& jmeno, const std::string& bajty) {
    QFile f(Cesta(jmeno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << jmeno.toStdString();
    ASSERT_EQ(f.write(bajty.data(), static_cast<qint64>(bajty.size())), static_cast<qint64>(bajty.size()));
  }

  // A store on line 2 of a good lesson 23, the state a failed load must keep.
  LEKCE NaRadkuDva() {
    Zapis(QStringLiteral("ZEKOCC.DAT"), "$LEKCE:23\nStara lekce\nprvni\ndruhy\ntreti\n");
    LEKCE l;
    l.UzivSoubor = QStringLiteral("/nekde/vlastni.txt");
    l.UlozenyRadek = 4;
    EXPECT_TRUE(Lekci(l, 23, true));
    std::string radek;
    EXPECT_TRUE(l.DalsiRadek(radek));
    EXPECT_TRUE(l.DalsiRadek(radek));
    EXPECT_EQ(radek, "druhy");
    zpravy_.clear();
    return l;
  }

  QTemporaryDir dir_;
  std::vector<Zprava> zpravy_;
};

// ---------------------------------------------------------------- pieces
