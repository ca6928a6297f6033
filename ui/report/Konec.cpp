/*
 * Builds and fills the dialog shown after a text: a group of six read-only figures, a rich-text
 * list of evaluation lines and three buttons. Each button ends the dialog with its own result:
 * mrYes, mrRetry or mrAbort. The constructor first creates and lays out the controls, then fills
 * them from a THodnoceni, then puts focus on the repeat button. Escape or the close button go
 * through reject and give mrCancel. The size is fixed at the design size, or larger where the
 * desktop's fonts need it.
 */
#include "ui/report/Konec.h"

#include "ui/display/FieldPalette.h"
#include "ui/display/Ikony.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QVBoxLayout>
#include <QtMath>
#include <cmath>
#include <functional>

namespace {

// The edits are 48 pixels wide unless the font needs more for a writing
// time below 100 hours.
int SirkaEditu(const QLineEdit* e) {
  // The option mirrors a read-only, sunken line edit, so the style adds the frame and padding it
  // would draw around this edit's text.
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
  opt.features = QStyleOptionFrame::None;
  const QMargins m = e->textMargins();
  // QLineEdit keeps 2 pixels of its own on either side of the text.
  const int text = e->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 4 + m.left() + m.right() + 2;
  const QSize s = e->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, e->fontMetrics().height()), e);
  return qMax(48, s.width());
}

// The design client size; VytvorOvladace grows it when the layout needs more.
constexpr int SirkaKlienta = 424;
constexpr int VyskaKlienta = 373;

}  // namespace

TFormKonec::TFormKonec(QWidget* owner, const THodnoceni& hodnoceni) : QDialog(owner) {
  VytvorOvladace();
  Zobraz(hodnoceni);
  BitBtnKOpakovat->setFocus();
}

// Gives mrCancel instead of QDialog's plain rejected result.
void TFormKonec::reject() { done(mrCancel); }

void TFormKonec::VytvorOvladace() {
  // Title bar and close button only, with a fixed-size frame.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);

  QFont tucne = font();
  tucne.setBold(true);

  // Statistics: four rows, the counts on the left, the time, the rate and
  // the speeds on the right with their units after them.
  GroupBox1 = new QGroupBox(QStringLiteral("Statistický přehled"), this);
  auto* mrizka = new QGridLayout(GroupBox1);
  mrizka->setHorizontalSpacing(6);
  mrizka->setVerticalSpacing(4);
  mrizka->setContentsMargins(8, 6, 8, 8);

  auto popisek = [this](const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), GroupBox1);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  auto jednotka = [this](const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), GroupBox1);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
  };
  auto edit = [this]() {
    auto* e = new QLineEdit(GroupBox1);
    e->setReadOnly(true);
    // Tab skips the figures, but a click can still focus them to select text.
    e->setFocusPolicy(Qt::ClickFocus);
    // Each edit's width comes from its own font and style.
    e->setFixedWidth(SirkaEditu(e));
    return e;
  };

  LabelKDoba = popisek("Doba psaní ");
  EditKDoba = edit();
  LabelKDobaJednotka = jednotka("h:m:s");
  LabelKChyby = popisek("Celkem chyb");
  EditKChyby = edit();
  LabelKFrekvence = popisek("Frekvence chyb");
  EditKFrekvence = edit();
  LabelKFrekvenceJednotka = jednotka("% (chyby / úhozy)");
  LabelKPocetUhozu = popisek("Celkem úhozů");
  EditKPocetUhozu = edit();
  LabelKRychlost = popisek("Zdánlivá rychlost");
  EditKRychlost = edit();
  LabelKRychlostJednotka = jednotka("úhozů za minutu");
  LabelKAbsRychlost = popisek("Absolutní rychlost");
  EditKAbsRychlost = edit();
  LabelKAbsRychlostJednotka = jednotka("správných úhozů za minutu");

  // Counts sit in columns 0–1 on rows 1–2; time, rate and speeds sit in columns 3–5 on rows 0–3.
  // Column 2 is a stretching gap at least 4 pixels wide, and column 5 lets the units take the
  // rest.
  mrizka->addWidget(LabelKDoba, 0, 3);
  mrizka->addWidget(EditKDoba, 0, 4);
  mrizka->addWidget(LabelKDobaJednotka, 0, 5);
  mrizka->addWidget(LabelKChyby, 1, 0);
  mrizka->addWidget(EditKChyby, 1, 1);
  mrizka->addWidget(LabelKFrekvence, 1, 3);
  mrizka->addWidget(EditKFrekvence, 1, 4);
  mrizka->addWidget(LabelKFrekvenceJednotka, 1, 5);
  mrizka->addWidget(LabelKPocetUhozu, 2, 0);
  mrizka->addWidget(EditKPocetUhozu, 2, 1);
  mrizka->addWidget(LabelKRychlost, 2, 3);
  mrizka->addWidget(EditKRychlost, 2, 4);
  mrizka->addWidget(LabelKRychlostJednotka, 2, 5);
  mrizka->addWidget(LabelKAbsRychlost, 3, 3);
  mrizka->addWidget(EditKAbsRychlost, 3, 4);
  mrizka->addWidget(LabelKAbsRychlostJednotka, 3, 5);
  mrizka->setColumnMinimumWidth(2, 4);
  mrizka->setColumnStretch(2, 1);
  mrizka->setColumnStretch(5, 1);

  Label1 = new QLabel(QStringLiteral("Hodnocení"), this);
  Label1->setFont(tucne);

  RichEditKonec = new QTextEdit(this);
  RichEditKonec->setReadOnly(true);
  RichEditKonec->setFocusPolicy(Qt::ClickFocus);
  RichEditKonec->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEditKonec->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEditKonec->setLineWrapMode(QTextEdit::WidgetWidth);
  {
    QFont f = RichEditKonec->font();
    // Set on both the widget and its document, so text inserted later in Zobraz uses 10 points.
    f.setPointSizeF(10);
    RichEditKonec->setFont(f);
    RichEditKonec->document()->setDefaultFont(f);
  }

  Label2 = new QLabel(QStringLiteral("Přejete si"), this);
  Label2->setFont(tucne);

  BitBtnKDalsi = new QPushButton(IkonaDalsi(), QStringLiteral("&Přejít k další lekci"), this);
  BitBtnKOpakovat = new QPushButton(IkonaOpakovat(), QStringLiteral("&Opakovat lekci"), this);
  BitBtn3 = new QPushButton(IkonaDvere(), QStringLiteral("&Ukončit program"), this);
  for (QPushButton* b : {BitBtnKDalsi, BitBtnKOpakovat, BitBtn3}) {
    // Enter must not answer the question by itself.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setIconSize(QSize(16, 16));
    b->setMinimumHeight(27);
  }
  // Each button ends exec with its own result code.
  connect(BitBtnKDalsi, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(BitBtnKOpakovat, &QPushButton::clicked, this, [this] { done(mrRetry); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { done(mrAbort); });

  auto* tlacitka = new QHBoxLayout;
  tlacitka->setSpacing(10);
  // Equal stretch makes the three buttons share the width evenly.
  tlacitka->addWidget(BitBtnKDalsi, 1);
  tlacitka->addWidget(BitBtnKOpakovat, 1);
  tlacitka->addWidget(BitBtn3, 1);

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(8, 8, 8, 10);
  hlavni->setSpacing(4);
  hlavni->addWidget(GroupBox1);
  hlavni->addSpacing(4);
  hlavni->addWidget(Label1);
  hlavni->addWidget(RichEditKonec, 1);
  hlavni->addSpacing(4);
  hlavni->addWidget(Label2);
  hlavni->addLayout(tlacitka);

  // Repeat first, so it holds the focus when the report opens.
  setTabOrder(BitBtnKOpakovat, BitBtnKDalsi);
  // The group box stays in the tab chain; its edits take focus only by click.
  setTabOrder(BitBtnKDalsi, GroupBox1);
  setTabOrder(GroupBox1, BitBtn3);

  // The design size, grown where the desktop's fonts need more room.
  const QSize potreba = hlavni->totalMinimumSize();
  // The larger of the design size and the layout's minimum, taken separately for width and height.
  setFixedSize(qMax(SirkaKlienta, potreba.width()), qMax(VyskaKlienta, potreba.height()));
}

void TFormKonec::Zobraz(const THodnoceni& h) {
  setWindowTitle(h.Titulek);
  // The evaluation's texts replace the button captions set in VytvorOvladace.
  BitBtnKDalsi->setText(h.TextKDalsi);
  BitBtnKOpakovat->setText(h.TextKOpakovat);

  const QPalette zaklad = palette();
  // The palette is built from the edit's own and the dialog's, highlighted only for the figures
  // the evaluation flags.
  auto vypln = [&zaklad](QLineEdit* e, const QString& text, bool zvyraznit) {
    e->setPalette(HighlightedFieldPalette(e->palette(), zaklad, zvyraznit));
    e->setText(text);
    // Cursor at 0, so a long value shows its start.
    e->setCursorPosition(0);
  };
  vypln(EditKDoba, h.EditKDoba, false);
  vypln(EditKChyby, h.EditKChyby, false);
  vypln(EditKFrekvence, h.EditKFrekvence, h.ZvyraznitFrekvenci);
  vypln(EditKPocetUhozu, h.EditKPocetUhozu, false);
  vypln(EditKRychlost, h.EditKRychlost, false);
  vypln(EditKAbsRychlost, h.EditKAbsRychlost, h.ZvyraznitAbsRychlost);

  // Every line a bulleted paragraph; only the recommendation is bold.
  RichEditKonec->clear();
  QTextCursor c(RichEditKonec->document());
  QTextListFormat odrazky;
  odrazky.setStyle(QTextListFormat::ListDisc);
  odrazky.setIndent(1);
  QTextCharFormat obycejne;
  obycejne.setFontWeight(QFont::Normal);
  // The first line creates the list at the cursor; each later insertBlock takes the current
  // block's format and so stays in the same list.
  bool prvni = true;
  for (const THodnoceniRadek& r : h.Radky) {
    // Each line starts from normal weight, so bold never carries over from the line before.
    QTextCharFormat f = obycejne;
    if (r.Tucne) f.setFontWeight(QFont::Bold);
    if (prvni) {
      c.createList(odrazky);
      prvni = false;
    } else {
      c.insertBlock();
    }
    // The block's own character format is set to match its text's weight.
    c.setBlockCharFormat(f);
    c.insertText(r.Text, f);
  }
  // Shows the top of the list.
  RichEditKonec->moveCursor(QTextCursor::Start);

  // When the evaluation forbids moving on, the next-lesson button is greyed out.
  BitBtnKDalsi->setEnabled(h.KDalsiPovoleno);
}
