/*
 * Tests TFormLekce, the lesson-choice dialog, and its TRadioGroup. It checks the exact item texts
 * and the layout of four columns of eleven, that at most one item is selected, and how
 * PredvolbaLekce maps a loaded lesson to the preselected item. It also checks the result given by
 * each button and key, and where Tab puts the focus. Vysledek runs the dialog modally and lets a
 * zero-delay timer answer it once the event loop is running.
 */
#include "ui/lessons/LekceForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

#include "core/lessons/Limits.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Shows the dialog modally, lets `answer` close it once its event loop runs
// and returns the result.
int Vysledek(TFormLekce& f, std::function<void(TFormLekce&)> answer) {
  // A zero timer fires only inside exec's loop, so the answer acts on the shown modal dialog. f is
  // captured by reference, which holds because exec returns before f goes out of scope.
  QTimer::singleShot(0, &f, [&f, answer = std::move(answer)] {
    answer(f);
    // If the answer left the dialog open, done(-1) ends exec, so the test fails instead of
    // hanging.
    if (f.isVisible()) {
      ADD_FAILURE() << "the answer did not close the dialog";
      f.done(-1);
    }
  });
  return f.exec();
}

void Klavesa(QWidget* w, int key) {
  // Sent straight to the widget, whatever has the focus.
  QKeyEvent stisk(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &stisk);
}

}  // namespace

TEST(LekceForm, LessonItemsCarryTheirExactTexts) {
  TFormLekce f(nullptr);
  EXPECT_EQ(f.windowTitle(), U("Volba lekce"));
  ASSERT_EQ(f.RadioGroupCisloLekce->Count(), PocetLekci);
  EXPECT_EQ(f.RadioGroupCisloLekce->title(), U("&Lekce pro nácvik psaní"));

  // Trailing spaces are part of the texts and are compared as they stand.
  const std::pair<int, const char*> pripady[] = {
      {0, " 1: d f j k"},
      {2, " 3: a ů"},
      {7, " 8: o . "},
      {10, "11: t"},
      {13, "14: OPAKOVÁNÍ"},
      {16, "17: m"},
      {25, "26: Pr.VELKÁ"},
      {36, "37: OP. ěščřáéí"},
      {40, "41: ď ť ň ó        "},
      {41, "42: Š Ď Ž       "},
      {42, "43: ? : ! / ( )      "},
      {43, "44: 0..9 % - "},
  };
  for (const auto& [i, text] : pripady) {
    ASSERT_NE(f.RadioGroupCisloLekce->Item(i), nullptr);
    EXPECT_EQ(f.RadioGroupCisloLekce->Item(i)->text(), U(text)) << "item " << i;
  }
  // Every item starts with its lesson number, right-aligned in two places.
  for (int i = 0; i < PocetLekci; ++i) {
    // arg(i + 1, 2) pads to two places: item 0 gives " 1: " and item 10 gives "11: ".
    EXPECT_TRUE(f.RadioGroupCisloLekce->Item(i)->text().startsWith(QStringLiteral("%1: ").arg(i + 1, 2)))
        << "item " << i;
  }
  // An index past the last item yields nullptr.
  EXPECT_EQ(f.RadioGroupCisloLekce->Item(PocetLekci), nullptr);

  ASSERT_EQ(f.RadioGroupQWERTYZ->Count(), 2);
  EXPECT_EQ(f.RadioGroupQWERTYZ->title(), U("pro &klávesnici typu"));
  EXPECT_EQ(f.RadioGroupQWERTYZ->Item(0)->text(), QStringLiteral("QWERTY"));
  EXPECT_EQ(f.RadioGroupQWERTYZ->Item(1)->text(), QStringLiteral("QWERTZ"));
  EXPECT_EQ(f.BitBtn1->text(), U("&Vyber lekci"));
  EXPECT_EQ(f.BitBtn2->text(), U("&Zpět"));
}

TEST(LekceForm, ItemsFillFourColumnsOfElevenTopToBottom) {
  TFormLekce f(nullptr);
  f.show();
  const TRadioGroup& g = *f.RadioGroupCisloLekce;
  for (int i = 0; i < PocetLekci; ++i) {
    SCOPED_TRACE(g.Item(i)->text().toStdString());
    // For example, i = 25 gives row 3 and column 2, so it must share its y with item 3 and its x
    // with item 22.
    const int radek = i % 11;
    const int sloupec = i / 11;
    // Same row as the first item of the row, same column as the column's top.
    EXPECT_EQ(g.Item(i)->y(), g.Item(radek)->y());
    EXPECT_EQ(g.Item(i)->x(), g.Item(sloupec * 11)->x());
    if (radek > 0) {
      EXPECT_GT(g.Item(i)->y(), g.Item(i - 1)->y());
    }
    if (sloupec > 0) {
      EXPECT_GT(g.Item(i)->x(), g.Item(i - 11)->x());
    }
    // The text is not clipped by the next column or the group's edge.
    const int konec = g.Item(i)->x() + g.Item(i)->sizeHint().width();
    // Each item ends before the item eleven places on, which stands in the next column. For column
    // 3 the group's width is the limit instead.
    EXPECT_LE(konec, sloupec < 3 ? g.Item(i + 11)->x() : g.width());
  }
  const TRadioGroup& k = *f.RadioGroupQWERTYZ;
  EXPECT_EQ(k.Item(0)->y(), k.Item(1)->y());
  EXPECT_LT(k.Item(0)->x(), k.Item(1)->x());

  // Fixed size, at least the design, with the keyboard group below the
  // lessons at the left and the buttons at the right.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_GE(f.width(), 592);
  EXPECT_GE(f.height(), 353);
  EXPECT_GE(g.height(), 297);
  EXPECT_GE(k.y(), g.y() + g.height());
  EXPECT_GT(f.BitBtn1->x(), k.x() + k.width());
  EXPECT_LE(f.BitBtn2->x() + f.BitBtn2->width(), f.width());
}

TEST(LekceForm, RadioGroupSelectsOneItemAtMost) {
  TRadioGroup g(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2);
  // A new group starts with nothing selected.
  EXPECT_EQ(g.ItemIndex(), -1);
  g.SetItemIndex(2);
  EXPECT_EQ(g.ItemIndex(), 2);
  EXPECT_TRUE(g.Item(2)->isChecked());
  g.Item(0)->click();
  EXPECT_EQ(g.ItemIndex(), 0);
  EXPECT_FALSE(g.Item(2)->isChecked());
  // -1 unchecks every item. The checks that follow make sure that the next choice still clears the
  // others.
  g.SetItemIndex(-1);
  EXPECT_EQ(g.ItemIndex(), -1);
  for (int i = 0; i < g.Count(); ++i) EXPECT_FALSE(g.Item(i)->isChecked());
  g.SetItemIndex(1);
  EXPECT_EQ(g.ItemIndex(), 1) << "the group must stay exclusive after a cleared selection";
  g.Item(2)->click();
  EXPECT_EQ(g.ItemIndex(), 2);
  EXPECT_FALSE(g.Item(1)->isChecked());
}

TEST(LekceForm, PresetFollowsTheLoadedLesson) {
  // Lessons 1 to 44 map to items 0 to 43. Anything else, including 0, 45 and negative numbers,
  // falls back to item 0.
  const std::pair<int, int> pripady[] = {{0, 0}, {1, 0}, {17, 16}, {44, 43}, {45, 0}, {-1, 0}, {-5, 0}};
  for (const auto& [cislo, polozka] : pripady) EXPECT_EQ(PredvolbaLekce(cislo), polozka) << "lesson " << cislo;

  TFormLekce f(nullptr);
  f.RadioGroupCisloLekce->SetItemIndex(PredvolbaLekce(17));
  EXPECT_EQ(f.RadioGroupCisloLekce->Item(f.RadioGroupCisloLekce->ItemIndex())->text(), QStringLiteral("17: m"));
}

TEST(LekceForm, ButtonsAndKeysGiveTheirResults) {
  struct Pripad {
    const char* nazev;
    std::function<void(TFormLekce&)> odpoved;
    int vysledek;
  };
  const Pripad pripady[] = {
      {"Vyber lekci", [](TFormLekce& f) { f.BitBtn1->click(); }, QDialog::Accepted},
      {"Zpet", [](TFormLekce& f) { f.BitBtn2->click(); }, QDialog::Rejected},
      {"Enter on the preselected lesson",
       [](TFormLekce& f) {
         // Enter on the checked lesson item accepts the dialog.
         Klavesa(f.RadioGroupCisloLekce->Item(f.RadioGroupCisloLekce->ItemIndex()), Qt::Key_Return);
       },
       QDialog::Accepted},
      {"Esc", [](TFormLekce& f) { Klavesa(&f, Qt::Key_Escape); }, QDialog::Rejected},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    QPointer<TFormLekce> f = new TFormLekce(nullptr);
    // PredvolbaLekce(12) is item 11, and that item must still be selected after any answer.
    f->RadioGroupCisloLekce->SetItemIndex(PredvolbaLekce(12));
    f->RadioGroupQWERTYZ->SetItemIndex(1);
    EXPECT_EQ(Vysledek(*f, p.odpoved), p.vysledek);
    // The choice is still there for the caller to read.
    EXPECT_EQ(f->RadioGroupCisloLekce->ItemIndex(), 11);
    EXPECT_EQ(f->RadioGroupQWERTYZ->ItemIndex(), 1);
    // The QPointer is removed here explicitly, after the choice has been read.
    delete f.data();
  }
}

// Tab from the preselected lesson goes to the checked keyboard, not to the
// group's first item, and back again to the lesson.
TEST(LekceForm, TabLandsOnTheCheckedItemOfEachGroup) {
  TFormLekce f(nullptr);
  f.RadioGroupCisloLekce->SetItemIndex(4);
  f.RadioGroupQWERTYZ->SetItemIndex(1);
  f.show();
  QApplication::setActiveWindow(&f);
  // When the dialog is shown, the focus lands on the checked lesson.
  ASSERT_TRUE(f.RadioGroupCisloLekce->Item(4)->hasFocus());
  QTest::keyClick(f.RadioGroupCisloLekce->Item(4), Qt::Key_Tab);
  EXPECT_TRUE(f.RadioGroupQWERTYZ->Item(1)->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(f.RadioGroupCisloLekce->Item(4)->hasFocus());
  // The arrows still move within a group, and Tab follows the new choice.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(f.RadioGroupCisloLekce->ItemIndex(), 5);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(f.RadioGroupCisloLekce->Item(5)->hasFocus());
}
