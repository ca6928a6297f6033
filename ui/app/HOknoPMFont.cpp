// The typing font command: the dialog shows the sample line in the typing
// box, Apply takes a font at once, and afterwards the line, the typed text
// and the carriage are as they were.
#include <QScreen>
#include <QWindow>

#include "core/display/WindowBounds.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"
#include "ui/display/FontDialog.h"
#include "ui/display/TypingBox.h"

void TFormHOknoPM::ActionFontExecute() {
  const int top = pos().y();
  ModalPause pause(*this);

  // The box shows the sample, typed out, while the dialog is open.
  RadekPsani vzorek;
  vzorek.NastavPredlohu(VzorovyRadek);
  vzorek.NastavNapsano(VzorovyRadek);
  vzorek.Vozik = vzorek.DelkaPredlohy;
  box_->SetLine(vzorek);
  {
    TFontDialog dialog(this);
    dialog.VejdeSe = [this](const QFont& f) { return VejdeSe(f, OptionsRec.CharSpace); };
    dialog.SetFont(fontPsani_);
    connect(&dialog, &TFontDialog::Apply, this, [this, &dialog] { PouzijFont(dialog.Font()); });
    connect(&dialog, &TFontDialog::Shown, this, [this, &dialog] { FontDialog1Show(dialog); });
    if (dialog.exec() == QDialog::Accepted) PouzijFont(dialog.Font());
  }
  box_->SetLine(Active().Radek());
  if (!JeMaximalizovano() && pos().y() != top) {
    move(pos().x(), top);
    UpravRozvrzeni();  // the font may have made the window taller
  }
}

void TFormHOknoPM::FontDialog1Show(TFontDialog& dialog) {
  const QSize size = dialog.frameGeometry().size().expandedTo(dialog.size());
  if (size.width() < 10 || size.height() < 10) return;
  const QScreen* s = screen();
  if (!s) return;
  const QRect box(box_->mapToGlobal(QPoint(0, 0)), box_->size());
  const TUmisteniFontu u = UmisteniDialoguFontu(pos().y(), box, size, s->geometry());
  if (u.OknoTop != pos().y() && !JeMaximalizovano()) move(pos().x(), u.OknoTop);
  // The place is that of the dialog's frame, which is not known before the
  // dialog appears: the main window's frame stands in for it.
  const QWindow* native = windowHandle();
  const QMargins ram = native ? native->frameMargins() : QMargins();
  dialog.move(u.Dialog + QPoint(ram.left(), ram.top()));
}
