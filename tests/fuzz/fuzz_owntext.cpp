// The own text file reader on any bytes: Windows-1250, UTF-8 and whatever
// else a learner may choose in the open dialog.
#include "FuzzFile.h"
#include "LoadedText.h"
#include "core/lessons/Lekce.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QString path = WriteFuzzFile(QStringLiteral("vlastni.txt"), data, size);

  LEKCE l;
  l.Radky = {"aaa"};
  l.UhozuVLekci = 4;
  l.CisloAkt = 3;
  l.Cislo = 3;
  l.CisloRadku = 1;
  const Nacteni n = l.NactiSoubor(path);
  if (n) {
    CheckLoadedLines(l);
    FUZZ_CHECK(l.CisloAkt == -1 && l.AktSoubor == path && l.UzivSoubor == path);
    FUZZ_CHECK(l.Cislo == 3 && l.CisloRadku == 0);
  } else {
    // A failure says why and leaves the text in progress as it was.
    FUZZ_CHECK(n.hlaseni && !n.hlaseni->text.isEmpty());
    FUZZ_CHECK(l.Radky == std::vector<std::string>({"aaa"}) && l.CisloAkt == 3 && l.CisloRadku == 1);
    FUZZ_CHECK(l.UhozuVLekci == 4 && l.Cislo == 3);
  }
  return 0;
}
