#include "ui/app/About.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

// The about box's picture is drawn at a fixed size: a text that does not fit
// its place is cut off without a trace.
TEST(AboutTest, EveryLineFitsItsPlaceAndTheLicenceIsNamedTruly) {
  bool licence = false;
  for (const RadekOAplikaci& r : RadkyOAplikaci()) {
    SCOPED_TRACE(r.text.toStdString());
    const QRect potreba = QFontMetrics(r.pismo).boundingRect(r.misto, Qt::TextWordWrap, r.text);
    EXPECT_LE(potreba.width(), r.misto.width());
    EXPECT_LE(potreba.height(), r.misto.height());
    // Freeware is a price, not a licence: the program is free software.
    EXPECT_FALSE(r.text.contains(QStringLiteral("FREEWARE"), Qt::CaseInsensitive));
    if (r.text.contains(QStringLiteral("Svobodný software")) && r.text.contains(QStringLiteral("GNU GPL 3")))
      licence = true;
  }
  EXPECT_TRUE(licence) << "the box must say the program is free software under the GNU GPL 3";
}
