#include "ui/app/HOknoPM.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "core/drill/ChybneZnaky.h"
#include "core/exam/ZkusebniOpis.h"
#include "core/journal/Denik.h"
#include "core/lessons/Lekce.h"
#include "core/settings/Options.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/StateField.h"
#include "ui/display/StatusEdit.h"
#include "ui/display/TypingBox.h"
#include "ui/keyboard/KeyboardGuide.h"

// The window works on the program's one lesson store, statistics, options
// and error tallies.
TFormHOknoPM::TFormHOknoPM() : drill_(AktLekce, TypingStats, OptionsRec, ChybyTextu, ChybyPoslednihoTextu) {
  setWindowTitle(QStringLiteral("Tastovka"));
  CreateControls();
  CreateActions();
  CreateMenus();
  CreateOpisAction();
  CreateTridaAction();
  timerSec_ = new QTimer(this);
  timerSec_->setObjectName(QStringLiteral("TimerSec"));
  timerSec_->setInterval(1000);
  connect(timerSec_, &QTimer::timeout, this, &TFormHOknoPM::TimerSecTimer);
  ulozeni_ = new QTimer(this);
  ulozeni_->setSingleShot(true);
  ulozeni_->setInterval(0);
  connect(ulozeni_, &QTimer::timeout, this, &TFormHOknoPM::UlozBod);
  FormCreate();
}

TFormHOknoPM::~TFormHOknoPM() {
  FormDestroy();
  // The box and the keyboard window outlive the copy test they may show.
  box_->SetLine(drill_.Radek());
  keyboard_->SetLine(drill_.Radek());
}

void TFormHOknoPM::CreateControls() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Client"));
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);

  box_ = new TypingBox(drill_.Radek(), client_);
  box_->setObjectName(QStringLiteral("PaintBoxType"));
  box_->setGeometry(0, 1, 508, 93);
  vychoziLeft_ = box_->x();
  vychoziTop_ = box_->y();
  rozdilSirky_ = 1;  // the design client width 509 less the box's 508

  panel_ = new StatusPanel(client_);
  connect(panel_, &StatusPanel::speedGroupToggled, this, [this](bool shown) {
    OptionsRec.Speed = shown;
    FocusEdit();
  });

  typingState_ = new StateField(statusBar());
  typingState_->setObjectName(QStringLiteral("StatusPanel0"));
  hintPanel_ = new QLabel(statusBar());
  hintPanel_->setObjectName(QStringLiteral("StatusPanel1"));
  hintPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  typingState_->setFixedWidth(panel_->Scaled(150));
  // A long hint is cut, and never widens the window: the window's size is
  // its typing box's.
  hintPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(typingState_);
  statusBar()->addWidget(hintPanel_, 1);
  statusBar()->setSizeGripEnabled(false);

  // Every control of the window hands its keys to the drill, and the
  // buttons take input-method text too, so that no focus loses an accent.
  installEventFilter(this);
  for (QWidget* w : client_->findChildren<QWidget*>()) {
    w->installEventFilter(this);
    if (qobject_cast<QPushButton*>(w)) w->setAttribute(Qt::WA_InputMethodEnabled, true);
  }
  client_->installEventFilter(this);
  setAttribute(Qt::WA_InputMethodEnabled, true);
}

void TFormHOknoPM::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TFormHOknoPM::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!startHotov_) FormResize();
  // Without a window manager nobody else gives a new window the keyboard,
  // and the learner's first keys would be lost.
  if (!event->spontaneous()) {
    activateWindow();
    FocusEdit();
  }
}

void TFormHOknoPM::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  FormPaint();
}

bool TFormHOknoPM::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ZobrazHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TFormHOknoPM::FocusEdit() {
  StatusEdit* edit = panel_->FocusField();
  if (isVisible() && !edit->hasFocus()) edit->setFocus(Qt::OtherFocusReason);
}
