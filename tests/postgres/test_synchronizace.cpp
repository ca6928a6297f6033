// The local journal's results reach the class server once and only once,
// whatever happens to the server meanwhile.
#include <QTemporaryDir>

#include "core/journal/Denik.h"
#include "core/trida/NeodeslaneZaznamy.h"
#include "core/trida/SynchronizaceTridy.h"
#include "core/trida/ZaznamyNaServeru.h"
#include "tests/postgres/TridaTest.h"

namespace {

// Whatever a test does to the server, the next one finds it running.
struct ServerZnovu {
  ~ServerZnovu() {
    if (!PostgresCluster::Sdileny().Start()) ADD_FAILURE() << "the test cluster did not start again";
  }
};

class Synchronizace : public TridaTest {
 protected:
  void SetUp() override {
    TridaTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(slozka_.isValid());
    Zaci({"a"});
  }
  QString Soubor() const { return slozka_.filePath(QStringLiteral("journal.sqlite")); }
  std::unique_ptr<SynchronizaceTridy> Sync(const std::string& heslo = "heslo-a", const std::string& kdo = "a") {
    auto s = std::make_unique<SynchronizaceTridy>(Nastaveni(), QRole(kdo), QString::fromStdString(heslo), Soubor());
    s->NastavOpakovani(std::chrono::milliseconds(0));
    return s;
  }
  std::string NaServeru() { return Spravce("SELECT count(*) || '/' || count(DISTINCT id) FROM texty"); }

  QTemporaryDir slozka_;
};

TEST_F(Synchronizace, ResultsTypedWhileTheServerIsDownArriveOnceWhenItIsBack) {
  Denik denik(Soubor());
  denik.NastavPisatele(QRole("a"));
  auto sync = Sync();
  ASSERT_TRUE(denik.Zapis(Zaznam(0)));
  ASSERT_TRUE(sync->Dokonci(10000));
  EXPECT_EQ(sync->AktualniStav(), SynchronizaceTridy::Stav::Online);
  {
    ServerZnovu znovu;
    ASSERT_TRUE(cluster().Zastav());
    for (int i = 1; i <= 50; ++i) {
      ASSERT_TRUE(denik.Zapis(Zaznam(i)));  // the pupil types on
      sync->Pozadej();
    }
    EXPECT_FALSE(sync->Dokonci(10000));
    EXPECT_EQ(sync->AktualniStav(), SynchronizaceTridy::Stav::Offline);
    EXPECT_TRUE(sync->Chyba().contains(QStringLiteral("výsledky nepřijal")) ||
                sync->Chyba().contains(QStringLiteral("server neběží")))
        << sync->Chyba().toStdString();
  }
  ASSERT_TRUE(sync->Dokonci(10000)) << sync->Chyba().toStdString();
  EXPECT_EQ(sync->AktualniStav(), SynchronizaceTridy::Stav::Online);
  EXPECT_EQ(NaServeru(), "51/51");
  ASSERT_TRUE(sync->Dokonci(10000));
  EXPECT_EQ(NaServeru(), "51/51");
  EXPECT_EQ(sync->Odeslano(), 51);
  EXPECT_EQ(denik.Zaznamy().size(), 51u);
}

// The server is taken down the way a crash takes it while a long backlog
// goes up batch by batch: what it committed stays, the rest follows after
// it is back, nothing twice.
TEST_F(Synchronizace, ServerKilledDuringASyncLosesAndDoublesNothing) {
  constexpr int kPocet = 4000;
  {
    Denik denik(Soubor());
    denik.NastavPisatele(QRole("a"));
    std::vector<ZaznamTextu> v;
    for (int i = 0; i < kPocet; ++i) v.push_back(Zaznam(i));
    ASSERT_TRUE(denik.ZapisVse(v));
  }
  auto sync = Sync();
  int priZastaveni = 0;
  {
    ServerZnovu znovu;
    sync->Pozadej();
    // Waits for the first batch to be committed, then pulls the plug.
    while ((priZastaveni = std::stoi(Spravce("SELECT count(*) FROM texty"))) == 0) {
    }
    ASSERT_TRUE(cluster().Zastav());
    EXPECT_FALSE(sync->Dokonci(10000));
  }
  EXPECT_LT(priZastaveni, kPocet) << "the server went down only after the sync had finished";
  ASSERT_TRUE(sync->Dokonci(30000)) << sync->Chyba().toStdString();
  EXPECT_EQ(NaServeru(), std::to_string(kPocet) + "/" + std::to_string(kPocet));
}

// The program may end after the server committed a batch and before the
// journal marked it: the next run sends it again, and the server keeps one.
TEST_F(Synchronizace, ARecordSentAgainIsKeptOnce) {
  {
    Denik denik(Soubor());
    denik.NastavPisatele(QRole("a"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(denik.Zapis(Zaznam(i)));
  }
  ASSERT_TRUE(Sync()->Dokonci(10000));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("oznaceni"));
    db.setDatabaseName(Soubor());
    ASSERT_TRUE(db.open());
    EXPECT_EQ(PocetNeodeslanych(db, QRole("a")), 0);
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("UPDATE texty SET odeslano = 0")));
    EXPECT_EQ(PocetNeodeslanych(db, QRole("a")), 3);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("oznaceni"));
  auto sync = Sync();
  ASSERT_TRUE(sync->Dokonci(10000));
  EXPECT_EQ(sync->Odeslano(), 3);
  EXPECT_EQ(NaServeru(), "3/3");
  // What the server keeps is what was typed, errors per character too.
  SpojeniTridy& a = Prihlas("a");
  const auto zpet = ZaznamyZaka(a.Databaze(), QRole("a"));
  ASSERT_EQ(zpet.size(), 3u);
  Denik denik(Soubor());
  denik.NastavPisatele(QRole("a"));
  const auto mistni = denik.Zaznamy();
  for (size_t i = 0; i < 3; ++i) {
    ZaznamTextu z = zpet[i];
    z.id = mistni[i].id;
    EXPECT_EQ(z, mistni[i]) << i;
  }
}

// One journal serves everyone at the computer: pupil a types two texts
// alone, b signs in and types one, then a signs in and types one. Each
// sync sends its own pupil's texts only; those typed alone stay local.
TEST_F(Synchronizace, EachPupilsSyncSendsOnlyTheirOwnTexts) {
  Zaci({"b"});
  Denik denik(Soubor());
  ASSERT_TRUE(denik.Zapis(Zaznam(1)));
  ASSERT_TRUE(denik.Zapis(Zaznam(2)));
  denik.NastavPisatele(QRole("b"));
  ASSERT_TRUE(denik.Zapis(Zaznam(3)));
  {
    auto b = Sync("heslo-b", "b");
    ASSERT_TRUE(b->Dokonci(10000)) << b->Chyba().toStdString();
    EXPECT_EQ(b->Odeslano(), 1);
  }
  EXPECT_EQ(Spravce("SELECT string_agg(zak || ':' || uhozy, ',' ORDER BY uhozy) FROM texty"), Role("b") + ":303");
  denik.NastavPisatele(QRole("a"));
  ASSERT_TRUE(denik.Zapis(Zaznam(4)));
  {
    auto a = Sync();
    ASSERT_TRUE(a->Dokonci(10000)) << a->Chyba().toStdString();
    EXPECT_EQ(a->Odeslano(), 1);
    auto b = Sync("heslo-b", "b");
    ASSERT_TRUE(b->Dokonci(10000)) << b->Chyba().toStdString();
    EXPECT_EQ(b->Odeslano(), 0);
  }
  EXPECT_EQ(Spravce("SELECT string_agg(zak || ':' || uhozy, ',' ORDER BY uhozy) FROM texty"),
            Role("b") + ":303," + Role("a") + ":304");
  EXPECT_EQ(denik.Zaznamy().size(), 4u);
}

// A sign-in that fails names the server and the reason in Czech and leaves
// no connection; the program goes on alone.
TEST_F(Synchronizace, FailedSignInSaysWhyInCzech) {
  ASSERT_EQ(cluster().Sql(db_, "CREATE ROLE " + Role("cizi") + " LOGIN PASSWORD 'heslo-cizi'"), 0);
  NastaveniTridy nikde = Nastaveni();
  nikde.port = QString::number(cluster().Port() == 65535 ? 1 : cluster().Port() + 1);
  NastaveniTridy bezDatabaze = Nastaveni();
  bezDatabaze.databaze = QStringLiteral("neni_tu");
  NastaveniTridy spatnyRezim = Nastaveni();
  spatnyRezim.sslmode = QStringLiteral("nahodou");
  spatnyRezim.chyba = QStringLiteral("Nastavení třídy: SslMode=nahodou není známý režim");
  struct Pripad {
    NastaveniTridy nastaveni;
    std::string jmeno, heslo;
    QString duvod;
  };
  const std::vector<Pripad> pripady = {
      {Nastaveni(), Role("a"), "spatne", QStringLiteral("nesprávné jméno")},
      {Nastaveni(), Role("nikdo"), "heslo-a", QStringLiteral("nesprávné jméno")},
      {nikde, Role("a"), "heslo-a", QStringLiteral("server neběží nebo nepřijímá spojení")},
      {bezDatabaze, Role("a"), "heslo-a", QStringLiteral("databáze „neni_tu“ na něm neexistuje")},
      {Nastaveni(), Role("cizi"), "heslo-cizi", QStringLiteral("nepatří žákovi ani učiteli třídy")},
      {Nastaveni(), "  ", "heslo-a", QStringLiteral("není zadáno jméno")},
      {spatnyRezim, Role("a"), "heslo-a", QStringLiteral("SslMode=nahodou")},
  };
  for (const Pripad& p : pripady) {
    SpojeniTridy s(p.nastaveni);
    const auto v = s.Prihlas(QString::fromStdString(p.jmeno), QString::fromStdString(p.heslo));
    EXPECT_FALSE(v.ok);
    EXPECT_TRUE(v.chyba.contains(p.duvod)) << v.chyba.toStdString();
    if (p.nastaveni.chyba.isEmpty()) {
      EXPECT_TRUE(v.chyba.contains(p.nastaveni.Popis())) << v.chyba.toStdString();
    }
    EXPECT_FALSE(s.Pripojeno());
    EXPECT_TRUE(s.Jmeno().isEmpty());
  }
  // A sync whose password is refused keeps the pupil's texts for a later
  // sign-in.
  Denik denik(Soubor());
  denik.NastavPisatele(QRole("a"));
  auto sync = Sync("spatne");
  ASSERT_TRUE(denik.Zapis(Zaznam(1)));
  EXPECT_FALSE(sync->Dokonci(10000));
  EXPECT_EQ(sync->AktualniStav(), SynchronizaceTridy::Stav::Offline);
  EXPECT_TRUE(sync->Chyba().contains(QStringLiteral("nesprávné jméno"))) << sync->Chyba().toStdString();
  ASSERT_TRUE(denik.Zapis(Zaznam(2)));
  EXPECT_EQ(denik.Zaznamy().size(), 2u);
  EXPECT_EQ(NaServeru(), "0/0");
  EXPECT_TRUE(Sync()->Dokonci(10000));
  EXPECT_EQ(NaServeru(), "2/2");
}

}  // namespace
