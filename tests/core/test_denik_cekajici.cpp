#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/journal/Denik.h"
#include "core/journal/Pokrok.h"

namespace {

// A record with the figures and errors the window reads, different for
// each n.
ZaznamTextu Text(int n, const QDateTime& kdy) {
  ZaznamTextu z;
  z.kdy = kdy;
  z.druh = n % 2 ? ZaznamTextu::Druh::Lekce : ZaznamTextu::Druh::Soubor;
  z.cisloLekce = n % 2 ? 1 + n % 44 : 0;
  z.qwertz = n % 3 != 0;
  z.soubor = n % 2 ? QString() : QStringLiteral("Příliš žluťoučký %1.txt").arg(n);
  z.uhozy = 200 + n;
  z.spravne = 190 + n;
  z.chyby = 10;
  z.ms = 50000 + n;
  z.rychlostAbsolutni = 120 + n;
  z.frekvenceChyb = n % 50;
  z.stupenChyb = 1 + n % 5;
  z.stupenRychlosti = 1 + (n + 1) % 5;
  z.pokracovat = n % 4 == 0;
  z.chybyZnaku = {{'a', 1 + n}, {0xE8 /* č */, 2}};
  return z;
}

using Chyby = std::vector<std::pair<int, int>>;
Chyby Dvojice(const ZaznamTextu& z) {
  Chyby r;
  for (const auto& p : z.chybyZnaku) r.emplace_back(p.znak, p.pocet);
  return r;
}

QDateTime Cas(int minut) {
  return QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0, 250), QTimeZone::utc()).addSecs(qint64(minut) * 60);
}

class DenikCekajiciTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Cesta() const { return dir_.path() + QStringLiteral("/journal.sqlite"); }

  // One run of the program that could not write its records: they are put
  // beside the journal at its exit.
  void BehBezDeniku(const std::vector<ZaznamTextu>& texty) {
    Denik d(Cesta());
    for (const ZaznamTextu& z : texty) EXPECT_FALSE(d.Zapis(z));
    ASSERT_FALSE(d.DopisCekajici());
    ASSERT_TRUE(d.OdlozCekajici()) << d.Problem().toStdString();
    EXPECT_EQ(d.Cekajici(), 0);
    EXPECT_TRUE(QFileInfo::exists(d.SouborCekajicich()));
  }

  std::vector<int> Uhozy() {
    std::vector<int> r;
    for (const ZaznamTextu& z : Denik(Cesta()).Zaznamy()) r.push_back(z.uhozy);
    return r;
  }

  QTemporaryDir dir_;
};

// A folder in the journal's place over two runs: the records of both wait
// beside it and are in the journal once it can be written, each once.
TEST_F(DenikCekajiciTest, RecordsThatCouldNotBeWrittenAtExitAreInTheJournalAfterTheNextOpen) {
  ASSERT_TRUE(QDir().mkdir(Cesta()));
  BehBezDeniku({Text(1, Cas(1)), Text(2, Cas(2))});
  BehBezDeniku({Text(3, Cas(3))});
  ASSERT_TRUE(QDir().rmdir(Cesta()));

  Denik d(Cesta());
  const std::vector<ZaznamTextu> r = d.Zaznamy();
  ASSERT_EQ(r.size(), 3u) << d.Problem().toStdString();
  for (int i = 0; i < 3; ++i) {
    ZaznamTextu cekal = Text(i + 1, Cas(i + 1));
    cekal.id = r[size_t(i)].id;
    EXPECT_EQ(r[size_t(i)], cekal) << "record " << i;
  }
  EXPECT_FALSE(QFileInfo::exists(d.SouborCekajicich()));
  EXPECT_EQ(Uhozy(), (std::vector<int>{201, 202, 203})) << "taken in once";
}

// The program may end after the waiting records went in but before their
// file was removed: taking the file in again adds nothing.
TEST_F(DenikCekajiciTest, WaitingFileTakenInTwiceDoublesNothing) {
  { ASSERT_TRUE(Denik(Cesta()).Zapis(Text(0, Cas(0)))); }
  const QString bokem = Denik(Cesta()).SouborCekajicich();
  const QString schovany = dir_.path() + QStringLiteral("/kopie.csv");
  {
    ASSERT_TRUE(QFile::rename(Cesta(), Cesta() + QStringLiteral(".pryc")));
    ASSERT_TRUE(QDir().mkdir(Cesta()));
    BehBezDeniku({Text(1, Cas(1)), Text(2, Cas(1))});
    ASSERT_TRUE(QDir().rmdir(Cesta()));
    ASSERT_TRUE(QFile::rename(Cesta() + QStringLiteral(".pryc"), Cesta()));
    ASSERT_TRUE(QFile::copy(bokem, schovany));
  }
  EXPECT_EQ(Uhozy(), (std::vector<int>{200, 201, 202}));
  ASSERT_TRUE(QFile::copy(schovany, bokem));
  EXPECT_EQ(Uhozy(), (std::vector<int>{200, 201, 202}));
  EXPECT_FALSE(QFileInfo::exists(bokem));
}

// A waiting file that does not read is left for the learner, named in the
// message, and the journal goes on.
TEST_F(DenikCekajiciTest, UnreadableWaitingFileIsLeftAloneAndReported) {
  Denik d(Cesta());
  QFile f(d.SouborCekajicich());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("to neni deník\n1;2;3\n");
  f.close();
  EXPECT_TRUE(d.Zapis(Text(1, Cas(1))));
  const QString hlaseni = d.NoveHlaseni();
  EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(d.SouborCekajicich()))) << hlaseni.toStdString();
  EXPECT_TRUE(QFileInfo::exists(d.SouborCekajicich()));
  EXPECT_EQ(Uhozy(), (std::vector<int>{201}));
}

// The window's quick read: the same texts in the same order as the whole
// read, with the figures it draws, and the errors of the last texts only.
TEST_F(DenikCekajiciTest, OverviewReadKeepsOrderFiguresAndTheLastTextsErrors) {
  std::vector<ZaznamTextu> texty;
  // Recorded out of time order: the later text first in every pair.
  for (int i = 0; i < 25; ++i) texty.push_back(Text(i, Cas(i % 2 ? i - 1 : i + 1)));
  { ASSERT_TRUE(Denik(Cesta()).ZapisVse(texty)); }
  Denik d(Cesta());
  const std::vector<ZaznamTextu> cele = d.Zaznamy();
  const std::vector<ZaznamTextu> prehled = d.ZaznamyProPrehled(20);
  ASSERT_EQ(prehled.size(), cele.size());
  ASSERT_EQ(cele.size(), 25u);
  EXPECT_EQ(cele[0].uhozy, Text(1, Cas(0)).uhozy) << "in the order finished";
  for (size_t i = 0; i < cele.size(); ++i) {
    SCOPED_TRACE(i);
    const ZaznamTextu &p = prehled[i], &c = cele[i];
    EXPECT_EQ(p.id, c.id);
    EXPECT_EQ(p.kdy, c.kdy);
    EXPECT_EQ(p.kdy.toMSecsSinceEpoch() % 1000, 250) << "milliseconds kept";
    EXPECT_EQ(std::tie(p.druh, p.cisloLekce, p.qwertz, p.uhozy, p.spravne, p.chyby, p.ms, p.rychlostAbsolutni,
                       p.frekvenceChyb, p.stupenChyb, p.stupenRychlosti, p.pokracovat),
              std::tie(c.druh, c.cisloLekce, c.qwertz, c.uhozy, c.spravne, c.chyby, c.ms, c.rychlostAbsolutni,
                       c.frekvenceChyb, c.stupenChyb, c.stupenRychlosti, c.pokracovat));
    EXPECT_EQ(Dvojice(p), i < 5 ? Chyby{} : Dvojice(c));
  }
  EXPECT_EQ(ChybyNaKlavesach(prehled), ChybyNaKlavesach(cele));
}

// A long average line keeps its shape with few points: its ends, and the
// highs and lows of every run.
TEST(ThinOutLineTest, KeepsEndsAndExtremesWithinTheLimit) {
  QList<QPointF> kratka = {{1, 5}, {2, 7}, {3, 1}};
  EXPECT_EQ(ThinOutLine(kratka, 100), kratka);

  QList<QPointF> dlouha;
  for (int i = 0; i < 10000; ++i) dlouha << QPointF(i, 100 + (i % 7));
  dlouha[4321].setY(900);  // a spike
  dlouha[7000].setY(-50);  // a dip
  const QList<QPointF> r = ThinOutLine(dlouha, 1200);
  EXPECT_LE(r.size(), 1200);
  EXPECT_GT(r.size(), 1000);
  EXPECT_EQ(r.front(), dlouha.front());
  EXPECT_EQ(r.back(), dlouha.back());
  EXPECT_TRUE(r.contains(dlouha[4321]));
  EXPECT_TRUE(r.contains(dlouha[7000]));
  for (qsizetype i = 1; i < r.size(); ++i) ASSERT_LT(r[i - 1].x(), r[i].x()) << "in order, none twice";
  double nejmene = 1e9, nejvice = -1e9;
  for (const QPointF& b : r) nejmene = std::min(nejmene, b.y()), nejvice = std::max(nejvice, b.y());
  EXPECT_EQ(nejmene, -50);
  EXPECT_EQ(nejvice, 900);
}

}  // namespace
