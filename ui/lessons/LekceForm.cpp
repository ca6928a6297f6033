#include "ui/lessons/LekceForm.h"

#include "ui/display/Ikony.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/lessons/Limits.h"

namespace {

// Lesson i + 1 for item i: its number and what it practises. The trailing
// spaces belong to the texts.
constexpr const char* TextyLekci[] = {
    " 1: d f j k",
    " 2: s l",
    " 3: a ů",
    " 4: g h",
    " 5: r u",
    " 6: e i ,",
    " 7: OPAKOVÁNÍ",
    " 8: o . ",
    " 9: p",
    "10: OPAKOVÁNÍ",
    "11: t",
    "12: y / z",
    "13: ú q",
    "14: OPAKOVÁNÍ",
    "15: OPAKOVÁNÍ",
    "16: v",
    "17: m",
    "18: OPAKOVÁNÍ",
    "19: c",
    "20: x w",
    "21: z / y",
    "22: OPAKOVÁNÍ",
    "23: b",
    "24: n",
    "25: OPAKOVÁNÍ",
    "26: Pr.VELKÁ",
    "27: Lev.VELKÁ",
    "28: ř",
    "29: á",
    "30: OPAKOVÁNÍ",
    "31: č",
    "32: í",
    "33: OPAKOVÁNÍ",
    "34: š",
    "35: é",
    "36: ě",
    "37: OP. ěščřáéí",
    "38: OPAKOVÁNÍ",
    "39: ž",
    "40: ý",
    "41: ď ť ň ó        ",
    "42: Š Ď Ž       ",
    "43: ? : ! / ( )      ",
    "44: 0..9 % - ",
};
static_assert(std::size(TextyLekci) == PocetLekci);

// The design: client area, the lesson group across its top and the keyboard
// group at its lower left.
constexpr int SirkaKlienta = 592;
constexpr int VyskaKlienta = 353;
constexpr int VyskaLekci = 297;
constexpr int SirkaKlavesnice = 223;
constexpr int VyskaKlavesnice = 41;
constexpr int VelikostPisma = 13;  // pixels, of both groups

}  // namespace

int PredvolbaLekce(int cislo) { return cislo >= 1 && cislo <= PocetLekci ? cislo - 1 : 0; }

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), Skupina(new QButtonGroup(this)) {
  const int sloupcu = std::max(1, columns);
  const int radku = std::max(1, (static_cast<int>(items.size()) + sloupcu - 1) / sloupcu);
  auto* mrizka = new QGridLayout(this);
  mrizka->setContentsMargins(8, 4, 8, 4);
  mrizka->setHorizontalSpacing(8);
  mrizka->setVerticalSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    Skupina->addButton(b, i);
    Polozky.push_back(b);
    mrizka->addWidget(b, i % radku, i / radku);
  }
  for (int s = 0; s < sloupcu; ++s) mrizka->setColumnStretch(s, 1);
  // Tab enters the group at its checked item: the arrows move within it.
  connect(Skupina, &QButtonGroup::idToggled, this, [this] { TabToChecked(); });
  TabToChecked();
}

void TRadioGroup::TabToChecked() {
  const int vstup = std::max(ItemIndex(), 0);
  for (int i = 0; i < Count(); ++i) Polozky[i]->setFocusPolicy(i == vstup ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const { return Skupina->checkedId(); }

void TRadioGroup::SetItemIndex(int i) {
  if (i >= 0 && i < Count()) {
    Polozky[i]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; let go of it for a moment.
  if (QAbstractButton* b = Skupina->checkedButton()) {
    Skupina->setExclusive(false);
    b->setChecked(false);
    Skupina->setExclusive(true);
  }
  TabToChecked();
}

int TRadioGroup::Count() const { return static_cast<int>(Polozky.size()); }

QRadioButton* TRadioGroup::Item(int i) const { return i >= 0 && i < Count() ? Polozky[i] : nullptr; }

TFormLekce::TFormLekce(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("Volba lekce"));

  QFont tucne = font();
  tucne.setPixelSize(VelikostPisma);
  tucne.setBold(true);

  QStringList lekce;
  for (const char* t : TextyLekci) lekce << QString::fromUtf8(t);
  RadioGroupCisloLekce = new TRadioGroup(QStringLiteral("&Lekce pro nácvik psaní"), lekce, 4, this);
  RadioGroupCisloLekce->setFont(tucne);

  RadioGroupQWERTYZ = new TRadioGroup(QStringLiteral("pro &klávesnici typu"),
                                      {QStringLiteral("QWERTY"), QStringLiteral("QWERTZ")}, 2, this);
  RadioGroupQWERTYZ->setFont(tucne);
  RadioGroupQWERTYZ->setMinimumSize(SirkaKlavesnice, VyskaKlavesnice);

  BitBtn1 = new QPushButton(IkonaVyber(true), QStringLiteral("&Vyber lekci"), this);
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  BitBtn2 = new QPushButton(IkonaVyber(false), QStringLiteral("&Zpět"), this);
  BitBtn2->setAutoDefault(false);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* b : {BitBtn1, BitBtn2}) {
    b->setIconSize(QSize(16, 16));
    b->setMinimumSize(100, 27);
  }

  auto* dole = new QHBoxLayout;
  dole->setContentsMargins(8, 0, 12, 6);
  dole->setSpacing(12);
  dole->addWidget(RadioGroupQWERTYZ);
  dole->addStretch(1);
  dole->addWidget(BitBtn1, 0, Qt::AlignVCenter);
  dole->addWidget(BitBtn2, 0, Qt::AlignVCenter);

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(6);
  hlavni->addWidget(RadioGroupCisloLekce, 1);
  hlavni->addLayout(dole);

  // The design size, grown where the desktop's fonts need more room; the
  // lesson group keeps at least its design height.
  RadioGroupCisloLekce->setMinimumHeight(VyskaLekci);
  const QSize potreba = hlavni->totalSizeHint();
  setFixedSize(std::max(SirkaKlienta, potreba.width()), std::max(VyskaKlienta, potreba.height()));
}

void TFormLekce::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The preselected lesson takes the focus, so the arrow keys move from it
  // and Enter confirms it.
  if (QRadioButton* b = RadioGroupCisloLekce->Item(RadioGroupCisloLekce->ItemIndex())) b->setFocus();
}
