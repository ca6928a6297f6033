#include <gtest/gtest.h>

#include "tests/support/OptionsRecord.h"

#include "core/settings/Options.h"
#include "core/settings/OptionsDialogRules.h"

// What the options dialog shows, stored back unchanged, gives the record
// back for every value the dialog can show; a value it cannot show comes
// back at the dialog's nearest one.
TEST(OptionsDialogRules, SavingWithoutChangesKeepsTheRecord) {
  struct Case {
    TOptionsRec in;
    TOptionsRec out;
  } cases[] = {
      {Record(1, 1, 1, 200, 0, 2, true), Record(1, 1, 1, 200, 0, 2, true)},
      {Record(0, 0, 0, 400, 5, 0, false), Record(0, 0, 0, 400, 5, 0, false)},
      {Record(15, 99, 1, 600, 3, 1, true), Record(15, 99, 1, 600, 3, 1, true)},
      {Record(4, 7, 7, 400, 1, 1, false), Record(4, 7, 1, 400, 1, 1, false)},   // ErrIsRep 7 is on: 1
      {Record(4, 150, 1, 600, 1, 1, true), Record(4, 99, 1, 600, 1, 1, true)},  // ErrRep beyond the spin range
      {Record(4, -3, 1, 250, 1, 1, true), Record(4, 0, 1, 400, 1, 1, true)},    // below it; 250 is the middle scale
  };
  for (const Case& c : cases) {
    TOptionsRec rec = c.in;
    StoreValues(ValuesFromRecord(rec), rec);
    EXPECT_EQ(rec, c.out) << c.in.ErrRep << " " << c.in.ErrIsRep << " " << c.in.SpeedScale;
  }
}

// The idle time the dialog cannot show comes back at the nearest end of the
// spin range.
TEST(OptionsDialogRules, IdleTimeIsShownWithinItsRange) {
  struct Case {
    int32_t in, out;
  } cases[] = {{30, 30}, {5, 5}, {600, 600}, {4, 5}, {-1, 5}, {601, 600}};
  for (const Case& c : cases) {
    TOptionsRec rec;
    rec.IdleStop = false;
    rec.IdleSeconds = c.in;
    const OptionsDialogValues v = ValuesFromRecord(rec);
    EXPECT_FALSE(v.idleStop);
    EXPECT_EQ(v.idleSeconds, c.out) << c.in;
    StoreValues(v, rec);
    EXPECT_EQ(rec.IdleSeconds, c.out) << c.in;
  }
}

TEST(OptionsDialogRules, ScaleChoices) {
  struct Case {
    int scale, item, back;
  } cases[] = {{200, 0, 200}, {0, 0, 200}, {201, 1, 400}, {400, 1, 400}, {599, 1, 400}, {600, 2, 600}, {900, 2, 600}};
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedIxFromScale(c.scale), c.item) << c.scale;
    EXPECT_EQ(SpeedScaleFromIx(c.item), c.back) << c.scale;
  }
  EXPECT_EQ(SpeedScaleFromIx(-1), 200);
  EXPECT_EQ(SpeedScaleFromIx(7), 200);
}
