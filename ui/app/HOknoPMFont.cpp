// The typing font command: the dialog shows the sample line in the typing
// box, Apply takes a font at once, and afterwards the line, the typed text
// and the carriage are as they were.
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <iterator>

#include "ui/app/HOknoPM.h"
#include "ui/display/FontDialog.h"

void TFormHOknoPM::ActionFontExecute() {
  const int top = pos().y();
  const bool wasStopped = Stop;
  ActionPause->trigger();

  const RadekPsani saved = *this;
  NastavPredlohu(VzorovyRadek);
  NastavNapsano(VzorovyRadek);
  Vozik = DelkaPredlohy;
  PaintBoxType->Invalidate();

  {
    TFontDialog dialog(this);
    FontDialog1 = &dialog;
    dialog.SetFont(FontPsani);
    connect(&dialog, &TFontDialog::Apply, this, &TFormHOknoPM::FontDialog1Apply);
    connect(&dialog, &TFontDialog::Shown, this, &TFormHOknoPM::FontDialog1Show);
    if (dialog.exec() == QDialog::Accepted) PouzijFont(dialog.Font());
    FontDialog1 = nullptr;
  }

  std::copy(std::begin(saved.Napsano), std::end(saved.Napsano), std::begin(Napsano));
  std::copy(std::begin(saved.Predloha), std::end(saved.Predloha), std::begin(Predloha));
  Vozik = saved.Vozik;
  DelkaPredlohy = saved.DelkaPredlohy;
  PaintBoxType->Invalidate();
  if (!JeMaximalizovano() && pos().y() != top) move(pos().x(), top);
  PoDialogu();
  if (!wasStopped) ActionContinue->trigger();
}

void TFormHOknoPM::FontDialog1Apply() {
  if (FontDialog1) PouzijFont(FontDialog1->Font());
}

void TFormHOknoPM::FontDialog1Show() {
  if (!FontDialog1) return;
  const QSize dialog = FontDialog1->frameGeometry().size().expandedTo(FontDialog1->size());
  if (dialog.width() < 10 || dialog.height() < 10) return;
  const QScreen* s = screen();
  if (!s) return;
  const QRect box(PaintBoxType->mapToGlobal(QPoint(0, 0)), PaintBoxType->size());
  const TUmisteniFontu u = UmisteniDialoguFontu(pos().y(), box, dialog, s->geometry());
  if (u.OknoTop != pos().y() && !JeMaximalizovano()) move(pos().x(), u.OknoTop);
  // The place is that of the dialog's frame, which is not known before the
  // dialog appears: the main window's frame stands in for it.
  const QWindow* native = windowHandle();
  const QMargins ram = native ? native->frameMargins() : QMargins();
  FontDialog1->move(u.Dialog + QPoint(ram.left(), ram.top()));
}
