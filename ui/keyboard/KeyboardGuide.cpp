#include "ui/keyboard/KeyboardGuide.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/keyboard/KeyboardWindowSettings.h"
#include "ui/keyboard/KeyboardWindow.h"

KeyboardGuide::KeyboardGuide(QWidget* owner, const RadekPsani& line, QAction* toggle)
    : QObject(owner), owner_(owner), line_(&line), toggle_(toggle) {
  toggle_->setCheckable(true);
  connect(toggle_, &QAction::toggled, this, &KeyboardGuide::SetOpen);
}

KeyboardWindow* KeyboardGuide::Make() {
  if (!window_) {
    window_ = new KeyboardWindow(owner_);
    window_->SetKeyTarget(owner_);
    window_->SetVariant(qwertz_);
    connect(window_, &KeyboardWindow::closedByUser, this, [this] {
      if (!ending_) toggle_->setChecked(false);
    });
  }
  return window_;
}

void KeyboardGuide::SetOpen(bool open) {
  if (open == visible_) return;
  visible_ = open;
  if (open) {
    KeyboardWindow* w = Make();
    if (!placed_) PlaceBelowOwner();
    Show();
    w->show();
  } else if (window_) {
    window_->hide();
  }
  if (toggle_->isChecked() != open) toggle_->setChecked(open);
}

void KeyboardGuide::PlaceBelowOwner() {
  // The first time, under the main window when there is room, so that the
  // eyes go straight down from the text to the keys.
  placed_ = true;
  const QRect main = owner_->frameGeometry();
  const QScreen* screen = owner_->screen();
  if (!screen) return;
  const QRect avail = screen->availableGeometry();
  const QSize size = window_->size();
  const QPoint below(main.left() + (main.width() - size.width()) / 2, main.bottom() + 8);
  if (avail.contains(QRect(below, size + QSize(0, 30)))) window_->move(below);
}

void KeyboardGuide::Show() {
  // The byte at the carriage: a character, the line feed (Enter) at the
  // line end, NUL after it (nothing to show).
  const int vozik = std::clamp(line_->Vozik, 0, RadekPsani::Kapacita - 1);
  window_->ShowNext(line_->Expected(vozik), deadKey_ ? 1 : 0);
}

void KeyboardGuide::SetVariant(bool qwertz) {
  qwertz_ = qwertz;
  if (window_) window_->SetVariant(qwertz);
}

void KeyboardGuide::Read(const IniFile& ini) {
  const KeyboardWindowSettings s = KeyboardWindowSettings::Read(ini);
  if (s.hasBounds) {
    KeyboardWindow* w = Make();
    // A place off every screen (a monitor since removed) is left to the
    // window manager.
    const QRect r(s.left, s.top, s.width, s.height);
    bool onScreen = false;
    for (QScreen* screen : QGuiApplication::screens())
      onScreen = onScreen || screen->availableGeometry().intersects(r.adjusted(0, 0, 0, -r.height() + 20));
    if (onScreen) {
      w->setGeometry(r);
      placed_ = true;
    } else {
      w->resize(r.size());
    }
  }
  if (s.open) toggle_->setChecked(true);
}

void KeyboardGuide::Write(IniFile& ini) const {
  KeyboardWindowSettings s;
  s.open = visible_;
  if (window_) {
    const QRect r = window_->geometry();
    s.hasBounds = true;
    s.left = r.x();
    s.top = r.y();
    s.width = r.width();
    s.height = r.height();
  }
  s.Write(ini);
}

bool IsDeadKey(int qtKey) { return qtKey >= Qt::Key_Dead_Grave && qtKey <= Qt::Key_Dead_Longsolidusoverlay; }
