// The main window's side of a class on a server: the sign-in after start,
// the server's position taken over, the offline mark, the sync asked for at
// the end of each text and at exit, and the teacher's overview.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QTimeZone>

#include "core/journal/Denik.h"
#include "core/settings/WorkState.h"
#include "core/trida/NastaveniTridy.h"
#include "core/trida/PrehledTridy.h"
#include "core/trida/SpojeniTridy.h"
#include "core/trida/ZaznamyNaServeru.h"
#include "ui/app/HOknoPM.h"
#include "ui/lessons/ErrInst.h"
#include "ui/trida/ClassWindow.h"
#include "ui/trida/OfflineMark.h"
#include "ui/trida/PasswordStore.h"
#include "ui/trida/SignInDialog.h"
#include "ui/trida/UcastVeTride.h"

namespace {

// The name last signed in with, offered at the next start; never a password.
constexpr const char* kPrihlaseni = "Prihlaseni";

// How long the exit waits for the last results to reach the server; what
// does not get there waits in the local journal for the next start.
constexpr int kOdeslaniPriKonciMs = 3000;

}  // namespace

void TFormHOknoPM::CreateTridaAction() {
  actionTrida_ = NewAction("ActionTrida", QStringLiteral("&Třída"),
                           QStringLiteral("Přehled třídy | Žáci třídy: dosažená lekce, rychlost, chyby, slabé "
                                          "klávesy a nejlepší opis"),
                           QKeySequence(), &TFormHOknoPM::ActionTridaExecute);
  // Only a teacher signed in sees it.
  actionTrida_->setVisible(false);
  if (auto* program = findChild<QMenu*>(QStringLiteral("MenuProgram"))) program->addAction(actionTrida_);
  offline_ = new OfflineMark(statusBar());
  statusBar()->addPermanentWidget(offline_);
}

void TFormHOknoPM::ZacniTridu() {
  const NastaveniTridy n = NactiNastaveniTridy(*iniPamet_, kSystemoveNastaveniTridy);
  if (!n.Zapnuto() || trida_) return;
  if (!n.chyba.isEmpty()) {
    ZobrazChybu(n.chyba + QStringLiteral("\r\nProgram poběží bez třídy, výsledky zůstanou na tomto počítači."));
    return;
  }
  // The sync reads the journal on its own thread: its schema is brought up
  // to date here first.
  denik_->Otevri();
  trida_ = new UcastVeTride(n, denik_->Soubor(), DesktopKeyring(), this);
  connect(trida_, &UcastVeTride::offline, offline_, &OfflineMark::Ukaz);
  connect(trida_, &UcastVeTride::hesloNeulozeno, this, [](const QString& duvod) { ZobrazInfo(duvod); });
  const QString jmeno = QString::fromUtf8(iniPamet_->ReadString(kPrihlaseni, "Jmeno", ""));
  if (jmeno.isEmpty()) {
    UkazPrihlaseni(jmeno, QString());
    return;
  }
  trida_->NactiHeslo(jmeno,
                     [this, jmeno](std::optional<QString> heslo) { UkazPrihlaseni(jmeno, heslo.value_or(QString())); });
}

void TFormHOknoPM::UkazPrihlaseni(const QString& jmeno, const QString& heslo) {
  ModalPause pause(*this);
  SignInDialog dialog(this, trida_->Nastaveni().Popis(),
                      [this](const Prihlaseni& p, auto hotovo) { trida_->Prihlas(p, std::move(hotovo)); });
  dialog.Predvypln(jmeno, heslo);
  const bool prihlasen = dialog.exec() == QDialog::Accepted;
  pause.Closed();
  if (!prihlasen) {
    // Working alone: a check still under way signs nobody in.
    trida_->ZrusPrihlasovani();
    return;
  }
  // From now on the texts are this pupil's; before, or when working alone,
  // they were nobody's and stay on this computer.
  denik_->NastavPisatele(trida_->Jmeno());
  const QByteArray ulozit = trida_->Jmeno().toUtf8();
  if (!ulozit.contains('\n') && !ulozit.contains('\r'))
    iniPamet_->WriteString(kPrihlaseni, "Jmeno", ulozit.toStdString());
  actionTrida_->setVisible(trida_->JeUcitel());
  PrevezmiPoziciZeServeru();
}

void TFormHOknoPM::PrevezmiPoziciZeServeru() {
  // The settings file is written at every save point: its time is the
  // time of the position saved here.
  const QFileInfo mistni(iniCteni_);
  const QDateTime kdy = mistni.exists() ? mistni.lastModified().toUTC() : QDateTime();
  const std::optional<PoziceNaServeru>& server = trida_->PoziceZeServeru();
  if (!server || !ServerovaPoziceJeNovejsi(server, kdy)) return;
  IniFile ini = *iniPamet_;
  ZapisPozici(server->pozice, &ini);
  Ukaz(drill_.ObnovPozici(&ini));
  PlanujUlozeni();
}

void TFormHOknoPM::OdesliDoTridy() {
  if (trida_) trida_->Odesli();
}

void TFormHOknoPM::KonecTridy() {
  if (trida_) trida_->OdesliPredKoncem(kOdeslaniPriKonciMs);
}

void TFormHOknoPM::ActionTridaExecute() {
  if (!trida_ || !trida_->Spojeni()) return;
  if (!tridaOkno_) {
    SpojeniTridy* spojeni = trida_->Spojeni();
    ClassWindow::Zdroj zdroj;
    zdroj.prehled = [spojeni](QString* chyba) {
      return PrehledTridy(spojeni->Databaze(), QDateTime::currentDateTimeUtc(), chyba);
    };
    zdroj.zaznamyZaka = [spojeni](const QString& zak, QString* chyba) {
      return ZaznamyZaka(spojeni->Databaze(), zak, chyba);
    };
    tridaOkno_ = new ClassWindow(this, std::move(zdroj));
  }
  tridaOkno_->Obnov();
  tridaOkno_->show();
  tridaOkno_->raise();
  tridaOkno_->activateWindow();
}
