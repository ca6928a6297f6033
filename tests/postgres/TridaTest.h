#pragma once
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/journal/ZaznamTextu.h"
#include "core/trida/SpojeniTridy.h"
#include "tests/support/PostgresCluster.h"

// Each test gets a class database of its own in the one cluster of the
// process; its roles carry the database's name, since roles are the
// cluster's.
class TridaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cluster().Bezi()) GTEST_SKIP() << "no PostgreSQL can be started: " << cluster().Duvod();
    db_ = cluster().NovaTrida();
    ASSERT_FALSE(db_.empty()) << cluster().Vystup();
  }

  static PostgresCluster& cluster() { return PostgresCluster::Sdileny(); }
  NastaveniTridy Nastaveni() const { return cluster().Nastaveni(QString::fromStdString(db_)); }
  std::string Role(const std::string& kdo) const { return db_ + "_" + kdo; }
  QString QRole(const std::string& kdo) const { return QString::fromStdString(Role(kdo)); }

  // Pupils named `kdo` (their password is "heslo-" and the name).
  void Zaci(std::initializer_list<std::string> kdo) {
    std::vector<std::pair<std::string, std::string>> z;
    for (const std::string& k : kdo) z.push_back({Role(k), "heslo-" + k});
    ASSERT_TRUE(cluster().PridejZaky(db_, z)) << cluster().Vystup();
  }
  void Ucitel(const std::string& kdo) {
    ASSERT_TRUE(cluster().PridejUcitele(db_, Role(kdo), "heslo-" + kdo)) << cluster().Vystup();
  }

  // A signed-in connection of `kdo`, kept until the test ends.
  SpojeniTridy& Prihlas(const std::string& kdo) {
    spojeni_.push_back(std::make_unique<SpojeniTridy>(Nastaveni()));
    const auto p = spojeni_.back()->Prihlas(QRole(kdo), QString::fromStdString("heslo-" + kdo));
    EXPECT_TRUE(p.ok) << p.chyba.toStdString();
    return *spojeni_.back();
  }

  // A count or a value as the administrator sees it.
  std::string Spravce(const std::string& sql) {
    std::string out;
    EXPECT_EQ(cluster().Sql(db_, sql, &out), 0) << out;
    while (!out.empty() && (out.back() == '\n')) out.pop_back();
    return out;
  }

  static ZaznamTextu Zaznam(int i, const QString& soubor = {}) {
    ZaznamTextu z;
    z.kdy = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC).addSecs(60 * i);
    z.druh = soubor.isEmpty() ? ZaznamTextu::Druh::Lekce : ZaznamTextu::Druh::Soubor;
    z.cisloLekce = soubor.isEmpty() ? 1 + i % 44 : 0;
    z.soubor = soubor;
    z.uhozy = 300 + i;
    z.spravne = 290 + i;
    z.chyby = 10;
    z.ms = 60000;
    z.rychlostAbsolutni = 100 + i;
    z.frekvenceChyb = 33;
    z.chybyZnaku = {{static_cast<unsigned char>('a'), 3}, {0xE8 /* č */, 7}};
    return z;
  }

  std::string db_;
  std::vector<std::unique_ptr<SpojeniTridy>> spojeni_;
};
