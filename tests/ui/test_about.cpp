#include "ui/app/About.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStringList>

// The about box's picture is drawn at a fixed size: a text that does not fit
// its place is cut off without a trace. Freeware is a price, not a licence:
// the box says free software and names the licence.
TEST(AboutTest, EveryLineFitsItsPlaceAndTheLicenceIsNamedTruly) {
  QStringList nadpisy, texty;
  for (const RadekOAplikaci& r : RadkyOAplikaci()) {
    SCOPED_TRACE(r.text.toStdString());
    const QRect potreba = QFontMetrics(r.pismo).boundingRect(r.misto, Qt::TextWordWrap, r.text);
    EXPECT_LE(potreba.width(), r.misto.width());
    EXPECT_LE(potreba.height(), r.misto.height());
    (r.nadpis ? nadpisy : texty) << r.text;
  }
  EXPECT_EQ(nadpisy, QStringList{QStringLiteral("Svobodný software")});
  EXPECT_TRUE(texty.join(QChar(' ')).contains(QStringLiteral("Šíří se pod licencí GNU GPL verze 3 nebo novější.")));
  EXPECT_FALSE((nadpisy + texty).join(QChar(' ')).contains(QStringLiteral("FREEWARE"), Qt::CaseInsensitive));
}
