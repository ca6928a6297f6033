#include "ui/app/HOknoPM.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

#include "ui/app/Application.h"
#include "ui/app/SplashForm.h"
#include "ui/display/FieldPalette.h"
#include "ui/lessons/ErrInst.h"
#include "core/lessons/Lekce.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProgramDir.h"
#include "core/settings/Options.h"

TFormHOknoPM* FormHOknoPM = nullptr;

// A hint is "short | long": the tooltip shows the short part, the status
// bar the long one; a hint without a bar is both.
std::pair<QString, QString> SplitHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  if (bar < 0) return {hint, hint};
  return {hint.left(bar), hint.mid(bar + 1)};
}

namespace {

void SetHint(QWidget* w, const QString& hint) {
  const auto [tip, status] = SplitHint(hint);
  w->setToolTip(tip);
  w->setStatusTip(status);
}

}  // namespace

// ---------------------------------------------------------------------------
// StatusEdit

StatusEdit::StatusEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  // A read-only line edit refuses input-method events; the focused status
  // field must take them, or a dead-key letter would arrive without its
  // accent.
  setAttribute(Qt::WA_InputMethodEnabled, true);
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignCenter);
  SetHighlighted(false);
}

QRect StatusEdit::TextRect() const {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  return style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(3, 0, -3, 0);
}

QFont StatusEdit::TextFont() const { return FontFor(TextRect()); }

QFont StatusEdit::FontFor(const QRect& room) const {
  // A value wider than its field (a line count of six digits) is drawn
  // smaller rather than cut.
  QFont f = font();
  for (int need = QFontMetrics(f).horizontalAdvance(shown_); need > room.width() && room.width() > 0;
       need = QFontMetrics(f).horizontalAdvance(shown_)) {
    const qreal k = std::min(0.95, static_cast<qreal>(room.width()) / need);
    if (f.pixelSize() > 0) {
      if (f.pixelSize() <= 6) break;
      f.setPixelSize(std::max(6, static_cast<int>(f.pixelSize() * k)));
    } else {
      if (f.pointSizeF() <= 5) break;
      f.setPointSizeF(std::max(5.0, f.pointSizeF() * k));
    }
  }
  return f;
}

void StatusEdit::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
  const QRect r = TextRect();
  p.setPen(palette().color(QPalette::Text));
  p.setFont(FontFor(r));
  p.setClipRect(r);
  p.drawText(r, static_cast<int>(alignment()), shown_);
}

void StatusEdit::SetTextIfChanged(const QString& text) {
  if (text == shown_) return;
  shown_ = text;
  update();
  if (depth_ > 0)
    pending_ = true;
  else
    Publish();
}

void StatusEdit::Publish() {
  pending_ = false;
  if (QLineEdit::text() != shown_) setText(shown_);
}

void StatusEdit::SetHighlighted(bool on) {
  if (on == highlighted_ && paletteSet_) return;
  highlighted_ = on;
  paletteSet_ = true;
  setPalette(ZvyraznenePole(palette(), QApplication::palette(), on));
}

// ---------------------------------------------------------------------------
// Construction and start-up

TFormHOknoPM::TFormHOknoPM() {
  FormHOknoPM = this;
  setWindowTitle(QStringLiteral("Tastovka"));
  CreateControls();
  CreateActions();
  SmazPredlohu();
  SmazNapsano();
  Stop = false;
  NastavPredlohu(VzorovyRadek);
  TimerSec.setInterval(1000);
  connect(&TimerSec, &QTimer::timeout, this, &TFormHOknoPM::TimerSecTimer);
  FormCreate();
}

TFormHOknoPM::~TFormHOknoPM() {
  FormDestroy();
  if (FormHOknoPM == this) FormHOknoPM = nullptr;
}

StatusEdit* TFormHOknoPM::NewEdit(QWidget* parent, QRect design, const QString& hint) {
  auto* e = new StatusEdit(parent);
  placed_.push_back({e, design});
  SetHint(e, hint);
  return e;
}

QLabel* TFormHOknoPM::NewLabel(QWidget* parent, const QString& text, QPoint design, Qt::Alignment align, int editX) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(align | Qt::AlignVCenter);
  labels_.push_back({l, design.x(), editX});
  // The label is centred on the row of the edit it belongs to (the design
  // puts its text 4 pixels below the edit's top).
  placed_.push_back({l, QRect(design.x(), design.y() - 4, std::max(editX - design.x() - 2, 1), 21)});
  return l;
}

void TFormHOknoPM::CreateControls() {
  Client = new QWidget(this);
  Client->setAutoFillBackground(true);
  setCentralWidget(Client);

  PaintBoxType = new TypingBox(*this, Client);
  PaintBoxType->setGeometry(0, 1, 508, 93);

  Panel1 = new QFrame(Client);
  static_cast<QFrame*>(Panel1)->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  auto edit = [&](QWidget* parent, int x, int y, int w, const QString& hint) {
    return NewEdit(parent, QRect(x, y, w, 21), hint);
  };
  // Labels stand left of their edit; unit texts right of it up to the next
  // control (the width passed is where the room ends).
  auto label = [&](QWidget* parent, const char* text, int x, int y, int endX, Qt::Alignment a = Qt::AlignLeft) {
    return NewLabel(parent, QString::fromUtf8(text), QPoint(x, y), a, endX);
  };

  EditNapoveda =
      edit(Panel1, 32, 14, 471,
           QStringLiteral("Úvodní řádek soubor/lekce | Úvodní řádek soubor/lekce s popisem či návodem k cvičení"));
  EditNapoveda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label(Panel1, "Úkol", 5, 18, 32);

  EditChybyRadek =
      edit(Panel1, 119, 90, 36,
           QStringLiteral("Chyby jsou zdůrazněné, pokud převýšily hodnotu pro opakování řádku udanou v Nastavení"));
  label(Panel1, "Počet chyb v řádku", 16, 94, 119);
  EditChybyLekce = edit(Panel1, 237, 90, 36, QStringLiteral("Počet chyb od začátku psaní lekce/souboru"));
  label(Panel1, "- celkem v lekci", 159, 94, 237);
  EditChybyFreq = edit(Panel1, 369, 90, 36, QStringLiteral("Poměr chyb k celkovému počtu úhozů"));
  label(Panel1, "Frekvence chyb", 289, 94, 369);
  label(Panel1, "% (chyby / úhozy)", 411, 94, 509);

  EditCisloRadku = edit(Panel1, 66, 123, 36, QStringLiteral("Číslo právě psaného řádku"));
  label(Panel1, "číslo ř. ", 27, 127, 66);
  EditPocetRadku = edit(Panel1, 119, 123, 36, QStringLiteral("Celkový počet řádků v lekci/souboru"));
  label(Panel1, "z", 108, 127, 119);
  EditDobaPsani = edit(Panel1, 237, 123, 36, QStringLiteral("Doba psaní od měřená od začátku lekce/souboru"));
  label(Panel1, "Doba psaní ", 175, 127, 237);
  label(Panel1, "m:s", 277, 127, 318);
  EditDobaDoKonce = edit(Panel1, 370, 123, 36,
                         QStringLiteral("Odhadovaný čas do konce lekce/souboru - objeví se až po prvních 100 úhozech"));
  label(Panel1, "Zbývá asi ", 318, 127, 370);
  label(Panel1, "minut do konce ", 412, 127, 509);

  BitBtnPause = new QPushButton(Panel1);
  placed_.push_back({BitBtnPause, QRect(190, 48, 129, 26)});
  BitBtnContinue = new QPushButton(Panel1);
  placed_.push_back({BitBtnContinue, QRect(190, 46, 129, 36)});
  QFont bold = BitBtnContinue->font();
  bold.setBold(true);
  bold.setPixelSize(std::max(13, QFontInfo(font()).pixelSize() + 1));
  BitBtnContinue->setFont(bold);

  ButtonShowSpeed = new QPushButton(QStringLiteral("Rychlost"), Panel1);
  placed_.push_back({ButtonShowSpeed, QRect(448, 157, 57, 19)});
  SetHint(ButtonShowSpeed, QStringLiteral("Zobrazovat ukazatele rychlosti psaní"));
  ButtonShowSpeed->setFocusPolicy(Qt::ClickFocus);
  connect(ButtonShowSpeed, &QPushButton::clicked, this, &TFormHOknoPM::ButtonShowSpeedClick);

  GroupBoxSpeed = new QGroupBox(QStringLiteral("Rychlost [úhozy za minutu]"), Panel1);
  placed_.push_back({GroupBoxSpeed, QRect(2, 150, 505, 73)});
  const Qt::Alignment right = Qt::AlignRight;
  EditRychlostMin = edit(GroupBoxSpeed, 165, 12, 36, QStringLiteral("Minimum z posledních 10 úhozů"));
  label(GroupBoxSpeed, "-aktuální:  min.", 93, 16, 165, right);
  EditRychlostPrumer = edit(GroupBoxSpeed, 235, 12, 36, QStringLiteral("Průměr z posledních 10 úhozů"));
  label(GroupBoxSpeed, "střed", 207, 16, 235, right);
  EditRychlostMax = edit(GroupBoxSpeed, 305, 12, 36, QStringLiteral("Maximum z posledních 10 úhozů"));
  label(GroupBoxSpeed, "max.", 280, 16, 305, right);
  EditRychlostAbsPrumer =
      edit(GroupBoxSpeed, 441, 12, 36,
           QStringLiteral(
               "Absolutní průměrná rychlost  | Absolutní průměrná rychlost měřená ve správných úhozech za minutu "));
  label(GroupBoxSpeed, "- průměrná", 388, 16, 441, right);

  ProgressBarRychlostPrumer = new SpeedBar(GroupBoxSpeed);
  ProgressBarRychlostPrumer->setRange(0, 200);
  SetHint(ProgressBarRychlostPrumer, QStringLiteral("Grafické zobrazení střední rychlosti psaní v úhozech za minutu"));
  placed_.push_back({ProgressBarRychlostPrumer, QRect(12, 57, 481, 9)});
  QFont small = font();
  small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
  for (int k = 0; k <= 8; ++k) {
    LabelSpeed[k] = new QLabel(QString::number(k * 25), GroupBoxSpeed);
    LabelSpeed[k]->setAlignment(Qt::AlignCenter);
    LabelSpeed[k]->setFont(small);
    // Centred over the bar position of its value.
    const int centre = 12 + 481 * k / 8;
    placed_.push_back({LabelSpeed[k], QRect(centre - 20, 42, 40, 14)});
  }
  ButtonNoSpeed = new QPushButton(QStringLiteral("X"), GroupBoxSpeed);
  QFont xf = ButtonNoSpeed->font();
  xf.setBold(true);
  ButtonNoSpeed->setFont(xf);
  ButtonNoSpeed->setFocusPolicy(Qt::ClickFocus);
  SetHint(ButtonNoSpeed, QStringLiteral("Skrýt zobrazení rychlosti"));
  placed_.push_back({ButtonNoSpeed, QRect(487, 9, 15, 15)});
  connect(ButtonNoSpeed, &QPushButton::clicked, this, &TFormHOknoPM::ButtonNoSpeedClick);

  StatusPanel0 = new QLabel(statusBar());
  StatusPanel1 = new QLabel(statusBar());
  StatusPanel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusBar()->addWidget(StatusPanel0);
  statusBar()->addWidget(StatusPanel1, 1);
  statusBar()->setSizeGripEnabled(false);

  PlacePanel();

  // Every control of the window hands its keys to the drill, and the
  // buttons take input-method text too, so that no focus loses an accent.
  installEventFilter(this);
  for (QWidget* w : Client->findChildren<QWidget*>()) {
    w->installEventFilter(this);
    if (qobject_cast<QPushButton*>(w)) w->setAttribute(Qt::WA_InputMethodEnabled, true);
  }
  Client->installEventFilter(this);
  setAttribute(Qt::WA_InputMethodEnabled, true);
}

void TFormHOknoPM::PlacePanel() {
  // The design places fit a font of 13 pixels; a wider desktop font scales
  // the whole panel so that no text is clipped.
  const QFontMetrics fm(Panel1->font());
  double k = std::max(1.0, (fm.height() + 6) / 21.0);
  for (const LabelFit& l : labels_) {
    const int room = l.editX - l.designX - 2;
    if (room > 0) k = std::max(k, (fm.horizontalAdvance(l.label->text()) + 2.0) / room);
  }
  k = std::ceil(k * 20.0) / 20.0;
  auto sc = [k](int v) { return static_cast<int>(std::lround(v * k)); };
  for (const Placed& p : placed_)
    p.w->setGeometry(sc(p.design.x()), sc(p.design.y()), sc(p.design.right() + 1) - sc(p.design.x()),
                     sc(p.design.bottom() + 1) - sc(p.design.y()));
  Panel1->resize(sc(509), sc(225));
  StatusPanel0->setFixedWidth(sc(150));
}


void TFormHOknoPM::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TFormHOknoPM::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!StartHotov) FormResize();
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

void TFormHOknoPM::FormPaint() {
  if (!StartHotov || PrvniKresleni) return;
  PrvniKresleni = true;
  if (OptionsRec.IsMaximized) {
    AllowAnySize();
    showMaximized();
    update();
  }
}

void TFormHOknoPM::FormResize() {
  if (!StartHotov) LoadingStep();
  UpravRozvrzeni();
}

void TFormHOknoPM::PouzijFont(const QFont& font) {
  FontPsani = font;
  PaintBoxType->Measure(FontPsani, OptionsRec.CharSpace);
  UpravRozvrzeni();
}

// ---------------------------------------------------------------------------
// Hints and focus

bool TFormHOknoPM::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ZobrazHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TFormHOknoPM::ZobrazHint(const QString& hint) { StatusPanel1->setText(SplitHint(hint).second); }

void TFormHOknoPM::FocusEdit() {
  if (isVisible() && !EditCisloRadku->hasFocus()) EditCisloRadku->setFocus(Qt::OtherFocusReason);
}

void TFormHOknoPM::SetStatus0(const QString& text) { StatusPanel0->setText(text); }
