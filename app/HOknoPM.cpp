/*
 * Provides the main window's start-up and fallback sizing. The constructor builds a central widget
 * holding the typing box, clears the expected and typed line, sets a sample line and calls
 * FormCreate for the default font and size. The first show or resize runs a one-time loading step:
 * it applies the font, which makes the typing box measure its cells, and marks the splash window
 * done. After that, each resize goes to UpravRozvrzeni, which fits the box and the window to the
 * measured size.
 */
#include "app/HOknoPM.h"

#include <QResizeEvent>
#include <QShowEvent>

#include "app/SplashForm.h"
#include "settings/Options.h"

TFormHOknoPM* FormHOknoPM = nullptr;

TFormHOknoPM::TFormHOknoPM() {
  // Other code reaches the window through this global, so it is set before anything below can need
  // it.
  FormHOknoPM = this;
  setWindowTitle(QStringLiteral("Tastovka"));
  Client = new QWidget(this);
  setCentralWidget(Client);
  PaintBoxType = new TypingBox(*this, Client);
  PaintBoxType->setGeometry(0, 1, 508, 93);
  SmazPredlohu();
  SmazNapsano();
  Stop = false;
  NastavPredlohu(VzorovyRadek);
  FormCreate();
}

TFormHOknoPM::~TFormHOknoPM() {
  // The global is cleared only while it still points at this window.
  if (FormHOknoPM == this) FormHOknoPM = nullptr;
}

void TFormHOknoPM::FormCreate() {
  VychoziLeft = PaintBoxType->x();
  VychoziTop = PaintBoxType->y();
  FontPsani = QFont(QStringLiteral("Courier New"));
  FontPsani.setStyleHint(QFont::TypeWriter);
  FontPsani.setPointSize(12);
  resize(800, 600);
}

void TFormHOknoPM::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TFormHOknoPM::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Each resize already runs FormResize, so a show only needs it while the loading step is still
  // pending.
  if (!StartHotov) FormResize();
}

void TFormHOknoPM::FormResize() {
  if (!StartHotov) LoadingStep();
  UpravRozvrzeni();
}

void TFormHOknoPM::LoadingStep() {
  PrvniKresleni = false;
  StartHotov = true;
  PouzijFont(FontPsani);
  // SOkno may be null when no splash window exists.
  if (SOkno) SOkno->Hotovo = true;
}

void TFormHOknoPM::PouzijFont(const QFont& font) {
  FontPsani = font;
  PaintBoxType->Measure(FontPsani, OptionsRec.CharSpace);
  UpravRozvrzeni();
}

void TFormHOknoPM::UpravRozvrzeni() {
  // The resize below sends a resize event that calls back into this method. VRozvrzeni stops that
  // nested pass, and nothing is laid out before Measure has given the box a size.
  if (VRozvrzeni || !PaintBoxType->Measured()) return;
  VRozvrzeni = true;
  const QSize box = PaintBoxType->BoxSize();
  PaintBoxType->setGeometry(VychoziLeft, VychoziTop, box.width(), box.height());
  Client->setMinimumSize(box.width() + RozdilSirky, VychoziTop + box.height());
  resize(box.width() + RozdilSirky, VychoziTop + box.height());
  VRozvrzeni = false;
  // The box is repainted after the flag is cleared, so its paint is not mistaken for a nested
  // layout pass.
  PaintBoxType->Invalidate();
}
