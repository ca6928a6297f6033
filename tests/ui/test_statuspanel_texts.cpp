#include "ui/app/StatusPanel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// The status bar texts of the fields, in correct Czech.
TEST(StatusPanelTexts, FieldHintsReadAsCzech) {
  StatusPanel panel(nullptr);
  struct Case {
    const char* pole;
    const char* napoveda;
  } cases[] = {
      {"EditNapoveda", "Úvodní řádek souboru/lekce s popisem či návodem k cvičení"},
      {"EditChybyRadek", "Chyby jsou zdůrazněné, pokud překročily hodnotu pro opakování řádku udanou v Nastavení"},
      {"EditDobaPsani", "Doba psaní měřená od začátku lekce/souboru"},
  };
  for (const Case& c : cases) {
    auto* pole = panel.findChild<QWidget*>(QLatin1String(c.pole));
    ASSERT_NE(pole, nullptr) << c.pole;
    EXPECT_EQ(pole->statusTip().trimmed(), U(c.napoveda)) << c.pole;
  }
}

// The estimate shows "-?-", whole minutes or minutes:seconds: the unit after
// it must read right with each ("Zbývá asi 3 min do konce", not "3 minut").
TEST(StatusPanelTexts, TimeLeftUnitFitsEveryValue) {
  StatusPanel panel(nullptr);
  QStringList popisky;
  for (const QLabel* l : panel.findChildren<QLabel*>()) popisky << l->text().trimmed();
  EXPECT_TRUE(popisky.contains(U("Zbývá asi")));
  EXPECT_TRUE(popisky.contains(U("min do konce")));
  EXPECT_FALSE(popisky.contains(U("minut do konce")));
}
