#include "ui/display/StateField.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <functional>
#include <map>
#include <vector>

#include "tests/support/MainWindowFixture.h"

namespace {

// The area of `w` in the coordinates of `window`.
QRegion InWindow(const QWidget& window, const QWidget& w) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }

// Collects what any widget of a window repaints, in the window's
// coordinates.
struct WindowPaints : QObject {
  explicit WindowPaints(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~WindowPaints() override { qApp->removeEventFilter(this); }
  QRegion painted;
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Paint && w && w->window() == &window_)
      painted += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(&window_, QPoint(0, 0)));
    return false;
  }
  const QWidget& window_;
};

QImage Look(StateField& f) { return f.grab().toImage(); }

const QString kStop = QString::fromUtf8("# STOP - stiskněte F9");
const QString kStopDark = QString::fromUtf8("  STOP - stiskněte F9");
const QString kTyping = QString::fromUtf8("* PSANÍ");

}  // namespace

// Whatever the field showed before, it looks as a field that has shown only
// its last text: no part of an earlier text is kept in its laid-out form.
TEST(StateField, LooksAsIfItHadShownOnlyItsLastText) {
  QFont big = QApplication::font();
  big.setPointSize(big.pointSize() + 4);
  struct Case {
    const char* what;
    std::function<void(StateField&)> steps;
  };
  const std::vector<Case> cases = {
      {"blinks, then typing",
       [&](StateField& f) {
         f.setText(kStop);
         f.setText(kStopDark);
         f.setText(kTyping);
       }},
      {"typing, then stopped",
       [&](StateField& f) {
         f.setText(kTyping);
         f.setText(kStop);
       }},
      {"a shorter text with the same mark",
       [&](StateField& f) {
         f.setText(QStringLiteral("# A"));
         f.setText(kStop);
       }},
      {"emptied",
       [&](StateField& f) {
         f.setText(kStop);
         f.setText(QString());
         f.setText(kStopDark);
       }},
      {"a new font",
       [&](StateField& f) {
         f.setText(kStopDark);
         f.setFont(big);
         f.setText(kStop);
       }},
  };
  for (const Case& c : cases) {
    StateField shown(nullptr);
    shown.setFixedSize(220, 24);
    c.steps(shown);
    StateField fresh(nullptr);
    fresh.setFixedSize(220, 24);
    fresh.setFont(shown.font());
    fresh.setText(shown.text());
    StateField blank(nullptr);
    blank.setFixedSize(220, 24);
    const QImage a = Look(shown);
    EXPECT_NE(a, Look(blank)) << c.what;  // the text is drawn at all
    EXPECT_EQ(a, Look(fresh)) << c.what;
  }
}

// What a second's tick repaints in the window: the fields whose values
// changed and nothing else; stopped, only the blinking typing state, typing
// without a key, the writing time and the speeds that fell.
TEST_F(MainWindowTest, ATickRepaintsOnlyTheFieldsItChanged) {
  struct Case {
    const char* what;
    bool typing;
  };
  for (const Case c : {Case{"stopped", false}, Case{"typing without a key", true}}) {
    Present({W("abcdef")});
    if (c.typing) {
      Find<QAction>("ActionContinue")->trigger();
      Type(QStringLiteral("ab"));
    }
    // The first second publishes what the keys painted.
    clock_.Advance(1000);
    w_->TimerSecTimer();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();  // and what the new text still had to draw

    std::map<QWidget*, QString> before;
    for (StatusEdit* e : w_->findChildren<StatusEdit*>()) before[e] = e->text();
    before[Find<StateField>("StatusPanel0")] = Status0();
    SpeedBar* gauge = Find<SpeedBar>("ProgressBarRychlostPrumer");
    const int gaugeBefore = gauge->value();
    WindowPaints spy(*w_);
    clock_.Advance(1000);
    w_->TimerSecTimer();
    QApplication::processEvents();

    QRegion changed;
    for (const auto& [field, text] : before) {
      const QString now =
          field == Find<StateField>("StatusPanel0") ? Status0() : static_cast<StatusEdit*>(field)->text();
      if (now != text) changed += InWindow(*w_, *field);
    }
    if (gauge->value() != gaugeBefore) changed += InWindow(*w_, *gauge);
    EXPECT_FALSE(changed.isEmpty()) << c.what;
    EXPECT_FALSE(spy.painted.isEmpty()) << c.what;
    EXPECT_TRUE((spy.painted - changed).isEmpty()) << c.what << ": repainted beyond the changed fields";
    Find<QAction>("ActionPause")->trigger();
  }
}
