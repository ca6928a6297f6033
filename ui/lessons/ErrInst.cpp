#include "ui/lessons/ErrInst.h"

#include "core/lessons/Lekce.h"

#include "ui/display/Ikony.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

ProblemHook& Hook() {
  static ProblemHook hook;
  return hook;
}

// The design: client area and the places of the controls in it.
constexpr int SirkaKlienta = 357;
constexpr int VyskaKlienta = 206;
constexpr QRect NavrhReport(7, 18, 33, 33);
constexpr QRect NavrhChyba(7, 17, 33, 34);
// The advice sentence stands in the row just above the button.
constexpr QRect NavrhNapoveda(46, 145, 310, 16);
constexpr QRect NavrhMemo(48, 13, 303, 102);
constexpr QRect NavrhZavrit(146, 174, 111, 25);
// Vertical gaps of the design: advice sentence to button, button to the
// bottom edge.
constexpr int MezeraNapovedaZavrit = NavrhZavrit.top() - NavrhNapoveda.bottom() - 1;
constexpr int MezeraZavritSpodek = VyskaKlienta - NavrhZavrit.bottom() - 1;

// The smallest window, frame included, and the classic frame it was measured
// with; Qt limits the client area, so the frame is taken off.
constexpr int MinSirkaOkna = 365;
constexpr int MinVyskaOkna = 180;
constexpr int RamOkna = 4;
constexpr int TitulekOkna = 19;

constexpr int VelikostPisma = 13;  // pixels

const QColor Namornicka(0, 0, 128);

// Pictures are drawn at twice their size and shown at the design size, so
// they stay sharp on scaled screens.
constexpr int Hustota = 2;

// The window that owns the problem window: the active one, unless that is the
// splash, which closes by itself and would take the dialog with it; else the
// main window.
QWidget* HlavniOkno() {
  if (QWidget* w = QApplication::activeWindow()) {
    if (w->windowType() != Qt::SplashScreen && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) return w;
  }
  const QWidgetList okna = QApplication::topLevelWidgets();
  for (QWidget* w : okna) {
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  }
  return nullptr;
}

void Zobraz(bool jeChyba, const QString& text) {
  if (Hook()) {
    Hook()(jeChyba, text);
    return;
  }
  QPointer<TFormErr> okno = new TFormErr(HlavniOkno(), jeChyba);
  okno->NastavText(text);
  okno->exec();
  delete okno.data();
}

}  // namespace

void ZobrazChybu(const QString& text) { Zobraz(true, text); }
void ZobrazInfo(const QString& text) { Zobraz(false, text); }
void ZobrazHlaseni(const Hlaseni& h) { Zobraz(h.druh == Hlaseni::Druh::Chyba, h.text); }
void SetProblemHook(ProblemHook hook) { Hook() = std::move(hook); }

QPixmap ObrazekReport() {
  return KreslenyObrazek(NavrhReport.size(), Hustota, [](QPainter& p) {
    // A sheet of text on a yellow card.
    p.setPen(QPen(QColor(180, 140, 0), 1.0));
    p.setBrush(QColor(255, 220, 40));
    p.drawRoundedRect(QRectF(0.5, 0.5, 32, 32), 3, 3);

    QPainterPath list;
    list.moveTo(7.5, 3.5);
    list.lineTo(21.5, 3.5);
    list.lineTo(26.5, 8.5);
    list.lineTo(26.5, 29.5);
    list.lineTo(7.5, 29.5);
    list.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(list);
    // The turned-down corner.
    QPainterPath roh;
    roh.moveTo(21.5, 3.5);
    roh.lineTo(21.5, 8.5);
    roh.lineTo(26.5, 8.5);
    p.setBrush(QColor(215, 215, 215));
    p.drawPath(roh);

    // Lines of text of uneven length, a heading first.
    p.setPen(QPen(QColor(0, 0, 128), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, 7.5), QPointF(18, 7.5));
    p.setPen(QPen(QColor(70, 70, 70), 1.0, Qt::SolidLine, Qt::FlatCap));
    const double delky[] = {14, 12, 14, 9, 14, 13, 7};
    double y = 12;
    for (double d : delky) {
      p.drawLine(QPointF(10, y), QPointF(10 + d, y));
      y += 2.6;
    }
  });
}

QPixmap ObrazekChyba() {
  return KreslenyObrazek(NavrhChyba.size(), Hustota, [](QPainter& p) {
    // A diskette: dark body, metal shutter at the top, white label below.
    QPainterPath telo;
    telo.moveTo(2.5, 4.5);
    telo.lineTo(27.5, 4.5);
    telo.lineTo(31.5, 8.5);
    telo.lineTo(31.5, 32.5);
    telo.lineTo(2.5, 32.5);
    telo.closeSubpath();
    p.setPen(QPen(QColor(10, 20, 60), 1.0));
    p.setBrush(QColor(40, 70, 150));
    p.drawPath(telo);
    p.setPen(QPen(QColor(90, 90, 100), 1.0));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(9.5, 4.5, 15, 9));
    p.setBrush(QColor(40, 70, 150));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(19, 6, 3, 6));
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 18.5, 21, 13));
    p.setPen(QPen(QColor(150, 150, 200), 0.8));
    for (double y : {22.0, 25.0, 28.0}) p.drawLine(QPointF(8.5, y), QPointF(25.5, y));

    // A wrench lying across it from the lower left to the upper right.
    p.save();
    p.translate(16.5, 18);
    p.rotate(-45);
    QPainterPath klic;
    klic.addRoundedRect(QRectF(-15, -2.3, 22, 4.6), 2, 2);
    QPainterPath hlava;
    hlava.addEllipse(QPointF(9.5, 0), 6.5, 6.5);
    QPainterPath celist;  // the open jaw
    celist.addRect(QRectF(10, -2.6, 7, 5.2));
    klic = klic.united(hlava).subtracted(celist);
    p.setPen(QPen(QColor(60, 60, 60), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(190, 195, 200));
    p.drawPath(klic);
    p.setPen(QPen(QColor(245, 245, 250), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-13, -0.8), QPointF(3, -0.8));
    p.restore();
  });
}

TFormErr::TFormErr(QWidget* owner, bool jeChyba) : QDialog(owner), JeChyba(jeChyba) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
  setWindowTitle(QStringLiteral("Nalezena chyba"));

  QFont pismo = font();
  pismo.setPixelSize(VelikostPisma);
  pismo.setBold(true);
  setFont(pismo);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  paleta.setColor(QPalette::WindowText, Namornicka);
  paleta.setColor(QPalette::ButtonText, Namornicka);
  setPalette(paleta);
  setAutoFillBackground(true);

  QFont obycejne = pismo;
  obycejne.setBold(false);

  ImageReport = new QLabel(this);
  ImageReport->setPixmap(ObrazekReport());
  ImageChyba = new QLabel(this);
  ImageChyba->setPixmap(ObrazekChyba());

  LabelNapoveda = new QLabel(QStringLiteral("Radu najdete v nápovědě (klávesa F1)."), this);
  LabelNapoveda->setFont(obycejne);
  {
    QPalette pal = LabelNapoveda->palette();
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    LabelNapoveda->setPalette(pal);
  }

  MemoChyba = new QPlainTextEdit(this);
  MemoChyba->setFont(obycejne);
  MemoChyba->setReadOnly(true);
  MemoChyba->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  MemoChyba->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  MemoChyba->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoChyba->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  BitBtnZavritOkno = new QPushButton(IkonaDvere(), QStringLiteral("&Zavřít okno"), this);
  BitBtnZavritOkno->setDefault(true);
  connect(BitBtnZavritOkno, &QPushButton::clicked, this, &QDialog::reject);

  // The design places, grown where the desktop's fonts need more room: the
  // window widens for the advice sentence, the bottom rows grow upward from
  // the bottom edge.
  const QFontMetrics mObycejne(obycejne);
  const int sirkaNapovedy = std::max(NavrhNapoveda.width(), mObycejne.horizontalAdvance(LabelNapoveda->text()) + 2);
  const int dx = sirkaNapovedy - NavrhNapoveda.width();
  const int vyskaNapovedy = std::max(NavrhNapoveda.height(), mObycejne.height());
  const QSize tlacitko = BitBtnZavritOkno->sizeHint();
  const int sirkaTlacitka = std::max(NavrhZavrit.width(), tlacitko.width());
  const int vyskaTlacitka = std::max(NavrhZavrit.height(), tlacitko.height());
  const int dy = (vyskaNapovedy - NavrhNapoveda.height()) + (vyskaTlacitka - NavrhZavrit.height());
  designClient_ = QSize(SirkaKlienta + dx, VyskaKlienta + dy);

  const QRect zavrit(NavrhZavrit.left() + dx / 2 - (sirkaTlacitka - NavrhZavrit.width()) / 2,
                     designClient_.height() - MezeraZavritSpodek - vyskaTlacitka, sirkaTlacitka, vyskaTlacitka);
  const QRect napoveda(NavrhNapoveda.left(), zavrit.top() - MezeraNapovedaZavrit - vyskaNapovedy, sirkaNapovedy,
                       vyskaNapovedy);
  const QRect memo(NavrhMemo.left(), NavrhMemo.top(), NavrhMemo.width() + dx, NavrhMemo.height() + dy);

  //        control             design place  right  bottom top
  anchors_ = {{ImageReport, NavrhReport, false, false, true},
              {ImageChyba, NavrhChyba, false, false, true},
              {LabelNapoveda, napoveda, false, true, false},
              {MemoChyba, memo, true, true, true},
              {BitBtnZavritOkno, zavrit, false, true, false}};

  setMinimumSize(std::max(designClient_.width(), MinSirkaOkna - 2 * RamOkna),
                 designClient_.height() - (VyskaKlienta - (MinVyskaOkna - 2 * RamOkna - TitulekOkna)));
  resize(designClient_);
  Arrange();
  BitBtnZavritOkno->setFocus();
}

TFormErr::Anchor& TFormErr::AnchorOf(const QWidget* w) {
  const auto it = std::find_if(anchors_.begin(), anchors_.end(), [w](const Anchor& k) { return k.control == w; });
  if (it == anchors_.end()) throw std::logic_error("TFormErr: a control without its design place");
  return *it;
}

void TFormErr::NastavText(const QString& text) {
  MemoChyba->clear();
  MemoChyba->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QString radky = text;
  radky.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  MemoChyba->setPlainText(radky);
}

void TFormErr::FormShow() {
  // The text area reaches down to the advice sentence, or in information
  // mode, where the sentence is hidden, down to the button.
  const Anchor& napoveda = AnchorOf(LabelNapoveda);
  const Anchor& zavrit = AnchorOf(BitBtnZavritOkno);
  Anchor& memo = AnchorOf(MemoChyba);
  const int spodek = JeChyba ? napoveda.design.top() : zavrit.design.top();
  memo.design.setHeight(spodek - memo.design.top() - napoveda.design.height());

  LabelNapoveda->setVisible(JeChyba);
  ImageChyba->setVisible(JeChyba);
  ImageReport->setVisible(!JeChyba);
  setWindowTitle(JeChyba ? QStringLiteral("Nalezena chyba") : QStringLiteral("Informace"));
  Arrange();
}

void TFormErr::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TFormErr::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Arrange();
}

void TFormErr::Arrange() {
  if (anchors_.empty()) return;
  const int dw = width() - designClient_.width();
  const int dh = height() - designClient_.height();
  for (const Anchor& k : anchors_) {
    QRect r = k.design;
    if (k.right) r.setWidth(r.width() + dw);
    if (k.bottom && k.top)
      r.setHeight(r.height() + dh);
    else if (k.bottom)
      r.translate(0, dh);
    k.control->setGeometry(r);
  }
}
