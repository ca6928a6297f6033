/*
 * Builds the status panel from design rectangles and scales them to the current font. NewEdit and
 * NewLabel record each widget with its design rectangle in placed_, and labels also in labels_.
 * Place, which must run after both creation steps, derives factor_ from the font and the label
 * texts, and PlaceControls maps every rectangle through Scaled. Stretch only adds a horizontal
 * offset that centres the controls. The Show overloads copy the drill's field values into
 * StatusEdit fields through SetTextIfChanged; Publish then pushes them.
 */
#include "ui/app/StatusPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "ui/display/Hint.h"
#include "ui/display/SpeedBar.h"
#include "ui/display/StatusEdit.h"

StatusPanel::StatusPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  CreateFields();
  CreateSpeedGroup();
  Place();
}

// Listed in placed_ so that PlaceControls sizes it, and in edits_ so that Publish reaches it.
StatusEdit* StatusPanel::NewEdit(QWidget* parent, const char* name, QRect design, const QString& hint) {
  auto* e = new StatusEdit(parent);
  e->setObjectName(QLatin1String(name));
  placed_.push_back({e, design});
  edits_.push_back(e);
  SetHint(e, hint);
  return e;
}

// The labels_ entry lets Place widen the scale factor when this text would not fit before its
// edit.
QLabel* StatusPanel::NewLabel(QWidget* parent, const QString& text, QPoint design, Qt::Alignment align, int editX) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(align | Qt::AlignVCenter);
  labels_.push_back({l, design.x(), editX});
  // The label is centred on the row of the edit it belongs to (the design
  // puts its text 4 pixels below the edit's top).
  placed_.push_back({l, QRect(design.x(), design.y() - 4, std::max(editX - design.x() - 2, 1), 21)});
  return l;
}

void StatusPanel::CreateFields() {
  auto edit = [&](const char* name, int x, int y, int w, const QString& hint) {
    return NewEdit(this, name, QRect(x, y, w, 21), hint);
  };
  // Labels stand left of their edit; unit texts right of it up to the next
  // control (the width passed is where the room ends).
  auto label = [&](const char* text, int x, int y, int endX) {
    return NewLabel(this, QString::fromUtf8(text), QPoint(x, y), Qt::AlignLeft, endX);
  };

  task_ =
      edit("EditNapoveda", 32, 14, 471,
           QStringLiteral("Úvodní řádek souboru/lekce | Úvodní řádek souboru/lekce s popisem či návodem k cvičení"));
  task_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label("Úkol", 5, 18, 32);

  lineErrors_ =
      edit("EditChybyRadek", 119, 90, 36,
           QStringLiteral("Chyby jsou zdůrazněné, pokud překročily hodnotu pro opakování řádku udanou v Nastavení"));
  label("Počet chyb v řádku", 16, 94, 119);
  textErrors_ = edit("EditChybyLekce", 237, 90, 36, QStringLiteral("Počet chyb od začátku psaní lekce/souboru"));
  label("- celkem v lekci", 159, 94, 237);
  errorRate_ = edit("EditChybyFreq", 369, 90, 36, QStringLiteral("Poměr chyb k celkovému počtu úhozů"));
  label("Frekvence chyb", 289, 94, 369);
  label("% (chyby / úhozy)", 411, 94, 509);

  lineNumber_ = edit("EditCisloRadku", 66, 123, 36, QStringLiteral("Číslo právě psaného řádku"));
  label("číslo ř. ", 27, 127, 66);
  lineCount_ = edit("EditPocetRadku", 119, 123, 36, QStringLiteral("Celkový počet řádků v lekci/souboru"));
  label("z", 108, 127, 119);
  writingTime_ = edit("EditDobaPsani", 237, 123, 36, QStringLiteral("Doba psaní měřená od začátku lekce/souboru"));
  label("Doba psaní ", 175, 127, 237);
  label("m:s", 277, 127, 318);
  timeLeft_ = edit("EditDobaDoKonce", 370, 123, 36,
                   QStringLiteral("Odhadovaný čas do konce lekce/souboru - objeví se až po prvních 100 úhozech"));
  label("Zbývá asi ", 318, 127, 370);
  label("min do konce", 412, 127, 509);

  pause_ = new QPushButton(this);
  pause_->setObjectName(QStringLiteral("BitBtnPause"));
  // Pause and continue are given overlapping rectangles at x 190; this code sets the visibility of
  // neither.
  placed_.push_back({pause_, QRect(190, 48, 129, 26)});
  continue_ = new QPushButton(this);
  continue_->setObjectName(QStringLiteral("BitBtnContinue"));
  placed_.push_back({continue_, QRect(190, 46, 129, 36)});
  QFont bold = continue_->font();
  bold.setBold(true);
  // Continue is bold, with a pixel size one above the panel font but never under 13.
  bold.setPixelSize(std::max(13, QFontInfo(font()).pixelSize() + 1));
  continue_->setFont(bold);
}

void StatusPanel::CreateSpeedGroup() {
  showSpeed_ = new QPushButton(QStringLiteral("Rychlost"), this);
  showSpeed_->setObjectName(QStringLiteral("ButtonShowSpeed"));
  placed_.push_back({showSpeed_, QRect(448, 157, 57, 19)});
  SetHint(showSpeed_, QStringLiteral("Zobrazovat ukazatele rychlosti psaní"));
  // Click focus only, so tabbing never moves the keyboard focus off the typing fields onto this
  // button.
  showSpeed_->setFocusPolicy(Qt::ClickFocus);
  // The panel updates itself first and then tells listeners; the X button below does the same in
  // reverse.
  connect(showSpeed_, &QPushButton::clicked, this, [this] {
    ShowSpeedGroup(true);
    emit speedGroupToggled(true);
  });

  speedGroup_ = new QGroupBox(QStringLiteral("Rychlost [úhozy za minutu]"), this);
  speedGroup_->setObjectName(QStringLiteral("GroupBoxSpeed"));
  placed_.push_back({speedGroup_, QRect(2, 150, 505, 73)});
  auto edit = [&](const char* name, int x, const QString& hint) {
    // Coordinates of the group's edits are relative to the group, whose own rectangle begins at
    // (2, 150).
    return NewEdit(speedGroup_, name, QRect(x, 12, 36, 21), hint);
  };
  auto label = [&](const char* text, int x, int endX) {
    return NewLabel(speedGroup_, QString::fromUtf8(text), QPoint(x, 16), Qt::AlignRight, endX);
  };
  speedMin_ = edit("EditRychlostMin", 165, QStringLiteral("Minimum z posledních 10 úhozů"));
  label("-aktuální:  min.", 93, 165);
  speedAverage_ = edit("EditRychlostPrumer", 235, QStringLiteral("Průměr z posledních 10 úhozů"));
  label("střed", 207, 235);
  speedMax_ = edit("EditRychlostMax", 305, QStringLiteral("Maximum z posledních 10 úhozů"));
  label("max.", 280, 305);
  speedOverall_ =
      edit("EditRychlostAbsPrumer", 441,
           QStringLiteral(
               "Absolutní průměrná rychlost  | Absolutní průměrná rychlost měřená ve správných úhozech za minutu "));
  label("- průměrná", 388, 441);

  gauge_ = new SpeedBar(speedGroup_);
  gauge_->setObjectName(QStringLiteral("ProgressBarRychlostPrumer"));
  gauge_->setRange(0, 200);
  SetHint(gauge_, QStringLiteral("Grafické zobrazení střední rychlosti psaní v úhozech za minutu"));
  placed_.push_back({gauge_, QRect(12, 57, 481, 9)});
  QFont small = font();
  small.setPointSizeF(std::max(6.0, font().pointSizeF() - 1));
  // Nine labels at 0, 25 … 200 match the gauge range of 0 to 200 until SetSpeedScale changes both.
  for (int k = 0; k <= 8; ++k) {
    scaleLabels_[k] = new QLabel(QString::number(k * 25), speedGroup_);
    scaleLabels_[k]->setObjectName(QStringLiteral("LabelSpeed%1").arg(k));
    scaleLabels_[k]->setAlignment(Qt::AlignCenter);
    scaleLabels_[k]->setFont(small);
    // Centred over the bar position of its value.
    const int centre = 12 + 481 * k / 8;
    placed_.push_back({scaleLabels_[k], QRect(centre - 20, 42, 40, 14)});
  }
  auto* hide = new QPushButton(QStringLiteral("X"), speedGroup_);
  hide->setObjectName(QStringLiteral("ButtonNoSpeed"));
  QFont xf = hide->font();
  xf.setBold(true);
  hide->setFont(xf);
  hide->setFocusPolicy(Qt::ClickFocus);
  SetHint(hide, QStringLiteral("Skrýt zobrazení rychlosti"));
  placed_.push_back({hide, QRect(487, 9, 15, 15)});
  connect(hide, &QPushButton::clicked, this, [this] {
    ShowSpeedGroup(false);
    emit speedGroupToggled(false);
  });
}

void StatusPanel::Place() {
  // The design places fit a font of 13 pixels; a wider desktop font scales
  // the whole panel so that no text is clipped.
  const QFontMetrics fm(font());
  // A font 15 px high gives (15+6)/21 = 1; one 19 px high gives about 1.19. The factor never drops
  // below 1.
  double k = std::max(1.0, (fm.height() + 6) / 21.0);
  for (const LabelFit& l : labels_) {
    const int room = l.editX - l.designX - 2;
    // Each label whose text plus 2 px exceeds its room raises k: the "z" label has 119-108-2 = 9
    // px of room.
    if (room > 0) k = std::max(k, (fm.horizontalAdvance(l.label->text()) + 2.0) / room);
  }
  // Rounded up to a step of 0.05: 1.19 becomes ceil(23.8)/20 = 1.2.
  factor_ = std::ceil(k * 20.0) / 20.0;
  PlaceControls();
  resize(NaturalWidth(), Scaled(225));
}

void StatusPanel::PlaceControls() {
  for (const Placed& p : placed_) {
    const int x = Scaled(p.design.x()), y = Scaled(p.design.y());
    // Only direct children take the centring offset; widgets inside the speed group move with the
    // group, which is itself a direct child.
    const int shift = p.w->parentWidget() == this ? offset_ : 0;
    // Width and height come from scaled edges rather than a scaled size, so neighbours stay flush
    // despite rounding: at 1.2, x 119 width 36 gives x 143 and right edge lround(186) = 186, so
    // width 43.
    p.w->setGeometry(x + shift, y, Scaled(p.design.right() + 1) - x, Scaled(p.design.bottom() + 1) - y);
  }
}

void StatusPanel::Stretch(int width) {
  // A width of 609 against a natural width of 509 gives an offset of 50; a narrower width gives 0.
  const int offset = std::max(0, (width - NaturalWidth()) / 2);
  if (offset != offset_) {
    offset_ = offset;
    PlaceControls();
  }
  // Never narrower than NaturalWidth, so a small width leaves the panel wider than asked rather
  // than clipping controls.
  resize(std::max(width, NaturalWidth()), Scaled(225));
}

// std::lround rounds halves away from zero, so 142.5 becomes 143.
int StatusPanel::Scaled(int designWidth) const { return static_cast<int>(std::lround(designWidth * factor_)); }

void StatusPanel::ShowTask(const QString& task) { task_->SetTextIfChanged(task); }

void StatusPanel::Show(const PoleChyb& f) {
  // Highlight is set before the text, so both change together on the next paint.
  lineErrors_->SetHighlighted(f.zvyraznitRadek);
  lineErrors_->SetTextIfChanged(f.radek);
  textErrors_->SetTextIfChanged(f.celkem);
  errorRate_->SetTextIfChanged(f.frekvence);
}

void StatusPanel::Show(const PoleRychlosti& f) {
  // Kept up to date while hidden too, so that the group shows no old values
  // when it comes back.
  speedMin_->SetTextIfChanged(f.min);
  speedMax_->SetTextIfChanged(f.max);
  speedAverage_->SetTextIfChanged(f.prumer);
  speedOverall_->SetTextIfChanged(f.absPrumer);
  // Compared first, so an unchanged value does not make the gauge repaint.
  if (gauge_->value() != f.ukazatel) gauge_->setValue(f.ukazatel);
  writingTime_->SetTextIfChanged(f.doba);
  timeLeft_->SetTextIfChanged(f.doKonce);
}

void StatusPanel::Show(const PoleRadku& f) {
  lineNumber_->SetTextIfChanged(f.cislo);
  lineCount_->SetTextIfChanged(f.pocet);
}

void StatusPanel::Publish() {
  for (StatusEdit* e : edits_) e->Publish();
}

void StatusPanel::ShowSpeedGroup(bool shown) {
  speedGroup_->setVisible(shown);
  showSpeed_->setVisible(!shown);
}

// isHidden reflects only an explicit hide, so the answer stays right while the panel or its window
// is itself not shown.
bool StatusPanel::SpeedGroupShown() const { return !speedGroup_->isHidden(); }

void StatusPanel::SetSpeedScale(int maximum) {
  // A maximum of zero or less falls back to 200, the construction range.
  if (maximum <= 0) maximum = 200;
  // Integer division: a maximum of 300 gives labels 0, 37, 75, 112, 150 and so on up to 300.
  for (int k = 0; k <= 8; ++k) scaleLabels_[k]->setText(QString::number(k * maximum / 8));
  gauge_->setMaximum(maximum);
  gauge_->setMinimum(0);
  // The value is reset, as the old reading may not belong to the new scale.
  gauge_->setValue(0);
}
