#include "ui/exam/ExamStart.h"

#include <cstdio>

#include "core/exam/OpisTexty.h"
#include "core/exam/ZkusebniOpis.h"
#include "ui/lessons/ErrInst.h"

std::optional<int> OdmitniChybnyOpis(const QStringList& argumenty) {
  const SpusteniOpisu s = CtiSpusteniOpisu(argumenty);
  QString chyba = s.chyba;
  // A text number beyond the texts is wrong too; a data file that cannot be
  // read is the window's to report when the test is loaded.
  if (chyba.isEmpty() && s.cisloTextu > 0)
    if (const NacteniOpisu texty = NactiOpisy())
      chyba = OverCisloTextu(s.cisloTextu, static_cast<int>(texty.texty.size()));
  if (chyba.isEmpty()) return std::nullopt;
  std::fprintf(stderr, "tastovka: %s\n", chyba.toLocal8Bit().constData());
  ZobrazChybu(chyba);
  return 2;
}
