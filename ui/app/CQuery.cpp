/*
 * Paints the close confirmation's picture and builds the dialog that shows it, with Yes and No
 * buttons laid over it. ObrazekCQuery draws a band with the name and version, a keyboard, the
 * question and a note on 320 x 200. TFormCQuery puts the pixmap in a label and the buttons between
 * the question and the note. It gives the preset answer the focus on the first paint while the
 * dialog is visible.
 */
#include "ui/app/CQuery.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "ui/display/Ikony.h"

namespace {

// Pictures are drawn at twice their size and shown at the design size, so
// they stay sharp on scaled screens.
constexpr int Hustota = 2;

void KresliKlavesnici(QPainter& p, const QRectF& body) {
  p.setPen(QPen(QColor(70, 70, 80), 1.2));
  QLinearGradient skrin(0, body.top(), 0, body.bottom());
  skrin.setColorAt(0, QColor(110, 113, 125));
  skrin.setColorAt(1, QColor(60, 62, 72));
  p.setBrush(skrin);
  p.drawRoundedRect(body, 6, 6);
  // Keys are 11 wide on a 13 step, and each row starts 4 further right: the twelfth key of row 0
  // ends at 160 of the body's 168.
  const double klavesa = 11, krok = 13;
  const int pocty[4] = {12, 11, 11, 10};
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < pocty[r]; ++k) {
      const QRectF kr(body.left() + 6 + r * 4 + k * krok, body.top() + 5 + r * krok, klavesa, klavesa);
      const bool domaci = r == 2 && (k == 3 || k == 6);
      p.setPen(QPen(QColor(30, 30, 35), 0.8));
      p.setBrush(domaci ? QColor(250, 236, 170) : QColor(235, 236, 240));
      p.drawRoundedRect(kr, 2, 2);
    }
  }
  // The space bar keeps the pen and brush of the last key drawn, a plain key of row 3. It is
  // centred, 80 wide and 2 shorter than a key.
  p.drawRoundedRect(QRectF(body.center().x() - 40, body.top() + 5 + 4 * krok, 80, klavesa - 2), 2, 2);
}

}  // namespace

QPixmap ObrazekCQuery() {
  return KreslenyObrazek(QSize(320, 200), Hustota, [](QPainter& p) {
    p.fillRect(QRectF(0, 0, 320, 200), QColor(255, 255, 255));
    QLinearGradient pruh(0, 0, 0, 40);
    pruh.setColorAt(0, QColor(255, 236, 90));
    pruh.setColorAt(1, QColor(250, 206, 40));
    p.fillRect(QRectF(0, 0, 320, 40), pruh);

    QFont nazev(QStringLiteral("DejaVu Sans"));
    nazev.setPixelSize(24);
    nazev.setBold(true);
    p.setFont(nazev);
    p.setPen(QColor(60, 30, 0));
    p.drawText(QRectF(12, 0, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tastovka"));
    QFont maly(QStringLiteral("DejaVu Sans"));
    maly.setPixelSize(11);
    p.setFont(maly);
    p.drawText(QRectF(0, 0, 308, 40), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("verze ") + QStringLiteral(TASTOVKA_VERSION));

    KresliKlavesnici(p, QRectF(12, 52, 168, 72));

    QFont otazka(QStringLiteral("DejaVu Sans"));
    otazka.setPixelSize(17);
    otazka.setBold(true);
    p.setFont(otazka);
    p.setPen(QColor(0, 0, 128));
    // The question fills the space to the right of the keyboard, which ends at 180.
    p.drawText(QRectF(188, 50, 126, 78), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Ukončit program?"));

    QFont poznamka(QStringLiteral("DejaVu Sans"));
    poznamka.setPixelSize(10);
    p.setFont(poznamka);
    p.setPen(QColor(60, 60, 60));
    // The note sits below the buttons, which the dialog lays at 144 to 169.
    p.drawText(QRectF(6, 171, 308, 28), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Zda se tento dotaz zobrazí, můžete změnit v Nastavení možností."));
  });
}

TFormCQuery::TFormCQuery(QWidget* owner, int closeQuery)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), closeQuery_(closeQuery) {
  setWindowTitle(QStringLiteral("Potvrzení"));
  setWindowIcon(IkonaDvere());
  setFixedSize(317, 199);
  QPalette pal = palette();
  // The Base colour, filled automatically, shows wherever the picture does not cover the window.
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));
  setPalette(pal);
  setAutoFillBackground(true);
  // The button captions take this bold 13-pixel font from the dialog.
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(13);
  setFont(f);

  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 321, 201);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(ObrazekCQuery());

  // No comes first in the tab order; Yes is the default button, but Enter
  // answers with the button that has the focus.
  BitBtnNe = new QPushButton(IkonaVyber(false), QStringLiteral("&Ne"), this);
  BitBtnNe->setGeometry(218, 144, 97, 25);
  BitBtnAno = new QPushButton(IkonaVyber(true), QStringLiteral("&Ano"), this);
  BitBtnAno->setGeometry(2, 144, 89, 25);
  BitBtnAno->setDefault(true);
  for (QPushButton* b : {BitBtnAno, BitBtnNe}) b->setIconSize(QSize(16, 16));
  setTabOrder(BitBtnNe, BitBtnAno);
  connect(BitBtnAno, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnNe, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCQuery::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  FormPaint();
}

void TFormCQuery::FormPaint() {
  // The flag makes this run once, so later repaints never pull the focus back after the learner
  // moves it. A paint while the dialog is hidden does not use it up.
  if (FokusNastaven || !isVisible()) return;
  FokusNastaven = true;
  (closeQuery_ == 1 ? BitBtnAno : BitBtnNe)->setFocus(Qt::OtherFocusReason);
}
