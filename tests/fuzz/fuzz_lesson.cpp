// The lesson data file reader on any bytes: the first byte chooses the lesson
// (1..44) and the keyboard variant, the rest is the file that holds it.
#include "FuzzFile.h"
#include "LoadedText.h"
#include "core/lessons/Lekce.h"
#include "core/lessons/Limits.h"
#include "core/platform/ProgramDir.h"

namespace {

const char* FileOf(int cislo, bool qwertz) {
  if (cislo <= 11) return "ZEKOCA.DAT";
  if (cislo <= 22) return qwertz ? "ZEKOCBZ.DAT" : "ZEKOCBY.DAT";
  return "ZEKOCC.DAT";
}

// A text that was loaded before: a failed load must leave it as it was.
void LoadPrevious(LEKCE& l) {
  l.Vymaz();
  l.UvodniRadek = "predchozi";
  l.Radky = {"aaa", "bbb"};
  l.UhozuVLekci = 8;
  l.Cislo = 7;
  l.CisloAkt = 7;
  l.QWERTZ = true;
  l.CisloRadku = 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static bool ready = [] {
    SetProgramDirForTests(FuzzDir());
    return true;
  }();
  (void)ready;
  const int cislo = 1 + data[0] % PocetLekci;
  const bool qwertz = (data[0] & 0x80) != 0;
  // Every other lesson file is absent, so a wrong choice of file fails the load.
  for (const char* name : {"ZEKOCA.DAT", "ZEKOCBZ.DAT", "ZEKOCBY.DAT", "ZEKOCC.DAT"})
    QFile::remove(FuzzDir() + QLatin1String(name));
  WriteFuzzFile(QLatin1String(FileOf(cislo, qwertz)), data + 1, size - 1);

  LEKCE l;
  LoadPrevious(l);
  const Nacteni n = l.NactiLekci(cislo, qwertz);
  if (n) {
    CheckLoadedLines(l);
    FUZZ_CHECK(l.Cislo == cislo && l.CisloAkt == cislo && l.QWERTZ == qwertz);
    FUZZ_CHECK(l.CisloRadku == 0 && l.AktSoubor.isEmpty());
    // The drill walks the text line by line.
    std::string radek;
    int kroku = 0;
    for (bool ok = l.PrvniRadek(radek); ok; ok = l.DalsiRadek(radek)) ++kroku;
    FUZZ_CHECK(kroku == static_cast<int>(l.Radky.size()));
  } else {
    // A failure says why and leaves the text in progress as it was.
    FUZZ_CHECK(n.hlaseni && !n.hlaseni->text.isEmpty());
    FUZZ_CHECK(l.Radky == std::vector<std::string>({"aaa", "bbb"}) && l.UvodniRadek == "predchozi");
    FUZZ_CHECK(l.CisloAkt == 7 && l.CisloRadku == 2 && l.UhozuVLekci == 8 && l.Cislo == 7 && l.QWERTZ);
  }
  return 0;
}
