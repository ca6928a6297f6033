/*
 * Tests Soubor, which loads a user's own text file into a LEKCE in place of a lesson, along with
 * its failures and limits. A table-driven suite writes each file, loads it and compares the
 * result, and the single notice of what was changed, built from fixed parts in a fixed order.
 * Further tests cover files that cannot be used, a file without read rights, the switch between an
 * own file and a lesson, memory use on a huge file, and a check that every shipped lesson loads in
 * both variants.
 */
#include "tests/support/ReaderFixture.h"

namespace {

// One own-file case: the file bytes, whether loading succeeds, the heading and lines expected, and
// the notice expected.
struct SouborPripad {
  const char* nazev;
  std::string obsah;
  bool ok;
  std::string nadpis;
  std::vector<std::string> radky;
  QString zprava;  // information notice; empty: none
};

void PrintTo(const SouborPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderVlastni : public ReaderSoubory, public ::testing::WithParamInterface<SouborPripad> {};

// On success the text is replaced while the lesson number and the variant stay; on failure the
// whole store stays as it was.
TEST_P(ReaderVlastni, LoadsAndTellsWhatWasChanged) {
  const SouborPripad& p = GetParam();
  Zapis(QStringLiteral("vlastni.txt"), p.obsah);
  const QString jmeno = Cesta(QStringLiteral("vlastni.txt"));
  LEKCE l;
  // These presets differ from what a load would produce, so the checks below show which fields
  // Soubor keeps.
  l.Cislo = 17;
  l.QWERTZ = true;
  l.UzivSoubor = QStringLiteral("/drive/jiny.txt");
  const LEKCE predtim = l;

  ASSERT_EQ(Soubor(l, jmeno), p.ok);
  if (p.zprava.isEmpty()) {
    EXPECT_EQ(zpravy_, std::vector<Zprava>{});
  } else {
    // A single message marked false, which is an information notice rather than an error.
    EXPECT_EQ(zpravy_, (std::vector<Zprava>{{false, p.zprava}}));
  }
  EXPECT_EQ(l.Cislo, 17);
  EXPECT_TRUE(l.QWERTZ);
  EXPECT_EQ(l.CisloRadku, 0);
  if (p.ok) {
    EXPECT_EQ(l.UvodniRadek, p.nadpis);
    EXPECT_EQ(l.Radky, p.radky);
    // CisloAkt of -1 marks the loaded text as an own file rather than a numbered lesson.
    EXPECT_EQ(l.CisloAkt, -1);
    EXPECT_EQ(l.AktSoubor, jmeno);
    EXPECT_EQ(l.UzivSoubor, jmeno);
    EXPECT_EQ(l.UhozuVLekci, Uhozu(p.radky));
  } else {
    // Failing cases also list a heading, but it is not checked: only the unchanged store counts.
    OcekavejStejne(l, predtim);
  }
}

// This text stands alone, with no closing part added, as the Empty and
// Utf8NoLinesOnlyTheNoLinesNotice cases show.
const QString kZadneRadky = U("Nenalezeny žádné řádky s textem!");

// Unlike lessons, own files wrap long lines, at a space if there is one, and join the 254-byte
// pieces of a long line first, so Word600 loses nothing. Blank lines are skipped, a marker line is
// ordinary text, and a first line longer than 69 bytes becomes text, with the file name as the
// heading. Text that fails the UTF-8 check is kept byte for byte. UTF-8 text is converted, and a
// character it cannot be converted to turns into '?'. Notice parts always come in this order:
// kRozdeleno, kPreskoceno, the encoding part, kRidici, then kRadaNaKonci.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderVlastni,
    ::testing::Values(
        SouborPripad{"Empty", "", false, "", {}, kZadneRadky},
        SouborPripad{"OneLine", "Jen nadpis\r\n", false, "Jen nadpis", {}, kZadneRadky},
        SouborPripad{"OneLineWithoutEnd", "Jen nadpis", false, "Jen nadpis", {}, kZadneRadky},
        SouborPripad{"OnlyBlankLines", "Nadpis\n\n\t\n", false, "Nadpis", {}, kZadneRadky},
        SouborPripad{"Plain", "Nadpis\r\nprvni\r\ndruhy\r\n", true, "Nadpis", {"prvni", "druhy"}, {}},
        SouborPripad{"LastLineWithoutEnd", "Nadpis\nprvni\ndruhy", true, "Nadpis", {"prvni", "druhy"}, {}},
        SouborPripad{"Heading69", Krat(69, 'h') + "\nabc\n", true, Krat(69, 'h'), {"abc"}, {}},
        // A first line longer than a text line is text; the file names it.
        SouborPripad{"LongFirstLineIsText",
                     Krat(60, 'a') + " " + Krat(60, 'b') + "\nabc\n",
                     true,
                     "vlastni.txt",
                     {Krat(60, 'a'), Krat(60, 'b'), "abc"},
                     kRozdeleno + kRadaNaKonci},
        SouborPripad{"Line69Stays", "H\n" + Krat(69, 'a') + "\n", true, "H", {Krat(69, 'a')}, {}},
        SouborPripad{
            "Word70IsBroken", "H\n" + Krat(70, 'a') + "\n", true, "H", {Krat(69, 'a'), "a"}, kRozdeleno + kRadaNaKonci},
        SouborPripad{"TabInsideALineIsASpace", "H\tI\nprvni\tslovo\t\n", true, "H I", {"prvni slovo"}, {}},
        SouborPripad{
            "BlankLineInTheMiddle", "H\nprvni\n\ndruhy\n", true, "H", {"prvni", "druhy"}, kPreskoceno + kRadaNaKonci},
        SouborPripad{"BlankLineAtTheEnd", "H\nprvni\n\n", true, "H", {"prvni"}, kPreskoceno + kRadaNaKonci},
        SouborPripad{
            "TabLineCountsAsBlank", "H\nprvni\n\t\ndruhy\n", true, "H", {"prvni", "druhy"}, kPreskoceno + kRadaNaKonci},
        SouborPripad{"ThreeSpacesAreText", "H\n   \nx\n", true, "H", {"   ", "x"}, {}},
        SouborPripad{"BothFlagsInOrder",
                     "H\n" + Krat(80, 'a') + "\n\nb\n",
                     true,
                     "H",
                     {Krat(69, 'a'), Krat(11, 'a'), "b"},
                     kRozdeleno + kPreskoceno + kRadaNaKonci},
        // One word of 600 characters is broken into lines, none of it lost.
        SouborPripad{"Word600", "H\n" + Krat(254, 'a') + Krat(254, 'b') + Krat(92, 'c') + "\n", true, "H",
                     PoKusech(Krat(254, 'a') + Krat(254, 'b') + Krat(92, 'c'), 69), kRozdeleno + kRadaNaKonci},
        SouborPripad{"MarkerLineIsText",
                     "H\n$LEKCE:01\nabc\n\n$LEKCE:02\n",
                     true,
                     "H",
                     {"$LEKCE:01", "abc", "$LEKCE:02"},
                     kPreskoceno + kRadaNaKonci},
        SouborPripad{"CtrlZEndsTheFile", std::string("H\nabc\n\x1a") + "\n\nsmeti\n", true, "H", {"abc"}, {}},
        SouborPripad{"BareCrRunsLinesTogether", "H\na\rb\rc", true, "H", {"abc"}, {}},
        SouborPripad{"Windows1250NotValidUtf8",
                     W("Nadpis s háčky\nPříliš žluťoučký kůň\n"),
                     true,
                     W("Nadpis s háčky"),
                     {W("Příliš žluťoučký kůň")},
                     {}},
        SouborPripad{"Utf8WithBom", "\xef\xbb\xbfNadpis\r\nabc\r\n", true, "Nadpis", {"abc"}, {}},
        SouborPripad{"Utf8CombiningMarks",
                     "Nadpis\nc\xcc\x8c"
                     "erveny\xcc\x81 ku\xcc\x8an\xcc\x8c\n",
                     true,
                     "Nadpis",
                     {W("červený kůň")},
                     {}},
        SouborPripad{"Utf8Typography",
                     "\xe2\x80\x9eNadpis\xe2\x80\x9c\n\xe2\x80\x9aJa\xe2\x80\x98 \xe2\x80\x93 \xc5\x99"
                     "ekl\xe2\x80\xa6 a\xc2\xa0"
                     "b \xc2\xab"
                     "c\xc2\xbb \xe2\x80\x94 d\xe2\x80\x99\n",
                     true,
                     "\"Nadpis\"",
                     {W("'Ja' - řekl... a b \"c\" - d'")},
                     kTypografie + kRadaNaKonci},
        SouborPripad{"Windows1250Typography",
                     W("„Nadpis“\n‚Ja‘ – řekl… a\u00a0b «c» — d’ ”e”\n"),
                     true,
                     "\"Nadpis\"",
                     {W("'Ja' - řekl... a b \"c\" - d' \"e\"")},
                     kTypografie + kRadaNaKonci},
        // One stray byte does not make a UTF-8 file Windows-1250.
        SouborPripad{"MostlyUtf8",
                     "Nadpis\nP\xc5\x99\xc3\xad\xc5\xa1"
                     "ern\xc4\x9b \xe8 ok\n",
                     true,
                     "Nadpis",
                     {W("Příšerně ? ok")},
                     kNeplatne + kRadaNaKonci},
        SouborPripad{
            "Utf16LittleEndian", Utf16("Nadpis\r\nŽluťoučký kůň\r\n", true), true, "Nadpis", {W("Žluťoučký kůň")}, {}},
        SouborPripad{
            "Utf16BigEndian", Utf16("Nadpis\nčau 😀\n", false), true, "Nadpis", {W("čau ?")}, kNahrazeno + kRadaNaKonci},
        SouborPripad{"Utf8NoWindows1250Form",
                     "Nadpis\n\xc5\xa1ipka \xe2\x86\x92 ven\n",
                     true,
                     "Nadpis",
                     {W("šipka ? ven")},
                     kNahrazeno + kRadaNaKonci},
        // The cut counts Windows-1250 bytes: 69 two-byte letters fit.
        SouborPripad{"Utf8Cut69Letters",
                     "H\n" +
                         [] {
                           // 69 two-byte sequences make 138 bytes of UTF-8 but 69 bytes once
                           // converted, so the line needs no break and no notice.
                           std::string s;
                           for (int i = 0; i < 69; ++i) s += "\xc4\x8d";
                           return s;
                         }() +
                         "\n",
                     true,
                     "H",
                     {Krat(69, '\xe8')},
                     {}},
        SouborPripad{"Utf8PiecesOfConvertedBytes",
                     "H\n" +
                         [] {
                           // 300 two-byte sequences make 600 bytes of UTF-8 but 300 once
                           // converted, which in lines of 69 is four full lines and 24 left over.
                           std::string s;
                           for (int i = 0; i < 300; ++i) s += "\xc5\xbe";
                           return s;
                         }() +
                         "\n",
                     true, "H", PoKusech(Krat(300, '\x9e'), 69), kRozdeleno + kRadaNaKonci},
        SouborPripad{"Utf8AllNoticesInOrder",
                     "H\n" + Krat(70, 'a') + "\n\n\xe2\x86\x92\n",
                     true,
                     "H",
                     {Krat(69, 'a'), "a", "?"},
                     kRozdeleno + kPreskoceno + kNahrazeno + kRadaNaKonci},
        // No key types a control character: the learner would be stuck
        // on it. Form feed and vertical tab stand for a space.
        SouborPripad{"ControlsInsideLines",
                     "Na\x1b"
                     "dpis\nab\x1b[1mcd\fef\x7fgh\x81ij\vkl a dalsi text radku\n",
                     true,
                     "Nadpis",
                     {"ab[1mcd efghij kl a dalsi text radku"},
                     kRidici + kRadaNaKonci},
        SouborPripad{"Utf8C1Controls",
                     "Nadpis\nP\xc5\x99\xc3\xadli\xc5\xa1\xc2\x81 k\xc5\xaf\xc5\x88\xc2\x85 a\xc2\x9b[0mb\n",
                     true,
                     "Nadpis",
                     {W("Příliš kůň a[0mb")},
                     kRidici + kRadaNaKonci},
        SouborPripad{"ControlLineCountsAsBlank",
                     "Nadpis\nprvni radek\n\x1b\x7f\ndruhy radek\n",
                     true,
                     "Nadpis",
                     {"prvni radek", "druhy radek"},
                     kPreskoceno + kRidici + kRadaNaKonci},
        SouborPripad{"Utf8NoLinesOnlyTheNoLinesNotice", "\xe2\x86\x92 nadpis\n", false, "? nadpis", {}, kZadneRadky}),
    [](const ::testing::TestParamInfo<SouborPripad>& i) { return std::string(i.param.nazev); });

// Every file that cannot be read or is no text is reported with its name and
// what is wrong with it, and the text loaded before stays at its line.
TEST_F(ReaderSoubory, OwnFileThatCannotBeUsedKeepsTheOldText) {
  // The name goes in at %1, and the trailing space joins the reason that each case appends.
  const QString kNelze = U("Nemohu otevřít soubor: %1 ");
  const QString kBinarni =
      U("Nemohu použít soubor: %1.\r\nNení to textový soubor, ale asi program, obrázek nebo jiná binární data.");
  // A directory named like a text file must be refused as a folder, not read.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("slozka.txt")));
  // A pipe that no one writes to: opening it for reading the usual way
  // waits for ever.
  ASSERT_EQ(mkfifo(QFile::encodeName(Cesta(QStringLiteral("roura.txt"))).constData(), 0600), 0);
  {
    // Sparse, so the test writes almost nothing.
    QFile velky(Cesta(QStringLiteral("velky.txt")));
    ASSERT_TRUE(velky.open(QIODevice::WriteOnly));
    // One byte more than 64 MiB, just over the limit that the message states.
    ASSERT_TRUE(velky.resize((qint64{64} << 20) + 1));
  }
  // The bytes hold NULs, so the length of 10 is passed explicitly; without it the string would
  // stop at the first NUL.
  Zapis(QStringLiteral("program"), std::string("\x7f"
                                               "ELF\x02\x01\x01\0\0\0",
                                               10) +
                                       "text");
  // Many controls on one line make the file count as binary, whereas the ControlsInsideLines case
  // above still loads.
  Zapis(QStringLiteral("ridici.txt"), "Nadpis\n\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0e\x0f\x10\nabcdefghij\n");
  // UTF-16 without a byte-order mark has a NUL after every letter, and it is refused as binary.
  Zapis(QStringLiteral("utf16bezbom.txt"), std::string("N\0a\0d\0\n\0x\0\n\0", 12));

  const std::vector<std::pair<QString, QString>> pripady = {
      {Cesta(QStringLiteral("neni.txt")), kNelze + U("Soubor neexistuje.")},
      {Cesta(QStringLiteral("slozka.txt")), kNelze + U("Je to složka, ne soubor.")},
      {Cesta(QStringLiteral("roura.txt")), kNelze + U("Není to obyčejný soubor, ale zařízení nebo roura.")},
      {QStringLiteral("/dev/zero"), kNelze + U("Není to obyčejný soubor, ale zařízení nebo roura.")},
      {Cesta(QStringLiteral("velky.txt")), kNelze + U("Je větší než 64 MB, což je nejvíc, co program načte.")},
      {Cesta(QStringLiteral("program")), kBinarni},
      {Cesta(QStringLiteral("ridici.txt")), kBinarni},
      {Cesta(QStringLiteral("utf16bezbom.txt")), kBinarni},
  };
  for (const auto& [jmeno, zprava] : pripady) {
    SCOPED_TRACE(jmeno.toStdString());
    LEKCE l = NaRadkuDva();
    const LEKCE predtim = l;
    EXPECT_FALSE(Soubor(l, jmeno));
    // Every case expects exactly one error, marked true, with its own name put in place of %1.
    EXPECT_EQ(zpravy_, (std::vector<Zprava>{{true, QString(zprava).replace(QStringLiteral("%1"), jmeno)}}));
    OcekavejStejne(l, predtim);
  }
}

TEST_F(ReaderSoubory, OwnFileWithoutTheRightToReadIt) {
  // Root can read a file whatever its rights are, so there would be nothing to test.
  if (geteuid() == 0) GTEST_SKIP() << "file rights do not stop root";
  Zapis(QStringLiteral("tajny.txt"), "Nadpis\nabc\n");
  const QString jmeno = Cesta(QStringLiteral("tajny.txt"));
  // Leaves only the owner's write right, so the open for reading is refused.
  ASSERT_TRUE(QFile::setPermissions(jmeno, QFileDevice::WriteOwner));
  LEKCE l = NaRadkuDva();
  const LEKCE predtim = l;
  EXPECT_FALSE(Soubor(l, jmeno));
  EXPECT_EQ(zpravy_, (std::vector<Zprava>{{true, U("Nemohu otevřít soubor: ") + jmeno + U(" Nemáte právo ho číst.")}}));
  OcekavejStejne(l, predtim);
}

TEST_F(ReaderSoubory, OwnFileReplacesALessonAndKeepsItsNumberAndVariant) {
  // The state from the fixture holds lesson 23 in the QWERTZ variant, as the checks after the load
  // confirm.
  LEKCE l = NaRadkuDva();
  Zapis(QStringLiteral("muj.txt"), "Muj text\nabc\nde\n");
  ASSERT_TRUE(Soubor(l, Cesta(QStringLiteral("muj.txt"))));
  EXPECT_TRUE(zpravy_.empty());
  EXPECT_EQ(l.Cislo, 23);
  EXPECT_TRUE(l.QWERTZ);
  EXPECT_EQ(l.CisloAkt, -1);
  EXPECT_EQ(l.CisloRadku, 0);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 0);
  // 7 is abc at 3 plus 1 and de at 2 plus 1, one more than its bytes for each line.
  EXPECT_EQ(l.UhozuVLekci, 7);
  EXPECT_EQ(l.UlozenyRadek, 4);

  // And a lesson after it clears the own file from what is loaded now but
  // keeps it as the last own file.
  ASSERT_TRUE(Lekci(l, 23, false));
  EXPECT_EQ(l.CisloAkt, 23);
  EXPECT_FALSE(l.QWERTZ);
  EXPECT_TRUE(l.AktSoubor.isEmpty());
  EXPECT_EQ(l.UzivSoubor, Cesta(QStringLiteral("muj.txt")));
}

// A file of millions of one-letter lines costs about its own size, not a
// string object per line. A child process loads it and reports how far its
// resident memory rose; the drill still finds the last line.
TEST_F(ReaderSoubory, HugeFileOfShortLinesTakesAtMostThreeTimesItsSize) {
  // 8 Mi lines of one letter and LF, so the file is about 16 MiB.
  constexpr std::size_t kRadku = std::size_t{8} << 20;
  {
    std::string obsah = "Nadpis\n";
    // 7 bytes of heading plus 2 per line, so appending never reallocates.
    obsah.reserve(obsah.size() + 2 * kRadku);
    // Only the last line differs, so the check after the jump proves the right line was reached.
    for (std::size_t i = 0; i < kRadku; ++i) obsah += i + 1 == kRadku ? "z\n" : "a\n";
    Zapis(QStringLiteral("kratke.txt"), obsah);
  }
  const QString jmeno = Cesta(QStringLiteral("kratke.txt"));
  const double velikost = static_cast<double>(QFileInfo(jmeno).size());
  // The lambda runs in the child process. An empty result means the peak could not be measured,
  // and a negative one means the lambda returned false.
  const std::optional<long> spicka = SpickaPametiPri([&] {
    LEKCE l;
    // Each line of one letter counts 2, so the whole text must count 2 times the line count.
    if (!l.NactiSoubor(jmeno).ok || l.Radky.size() != kRadku || l.UhozuVLekci != static_cast<int32_t>(2 * kRadku))
      return false;
    // Jumping to the last line and recounting gives the keystrokes of every line before it, 2
    // each, which is 2 times the line count minus 2.
    l.CisloRadku = static_cast<int32_t>(kRadku) - 1;
    l.SpoctiUhozuPred();
    std::string radek;
    return l.DalsiRadek(radek) && radek == "z" && l.UhozuPred == static_cast<int32_t>(2 * kRadku - 2);
  });
  if (!spicka) GTEST_SKIP() << "the system does not let the peak memory be measured";
  ASSERT_GE(*spicka, 0) << "the load in the child failed";
  // The limit is three times the file size, about 48 MiB for this file.
  EXPECT_LE(static_cast<double>(*spicka), 3 * velikost) << *spicka / velikost << " times the file";
}

// ------------------------------------------------------ the shipped data

TEST(ReaderData, EveryLessonLoadsInBothVariants) {
  const QString data = QStringLiteral(TASTOVKA_DATA_DIR);
  // The suite is skipped when any one of the four shipped files is absent.
  for (const char* jmeno : {"ZEKOCA.DAT", "ZEKOCBZ.DAT", "ZEKOCBY.DAT", "ZEKOCC.DAT"})
    if (!QFile::exists(data + QLatin1Char('/') + QLatin1String(jmeno)))
      GTEST_SKIP() << jmeno << " is not in " << TASTOVKA_DATA_DIR << " yet";

  std::vector<Zprava> zpravy;
  SetProgramDirForTests(data);
  for (bool qwertz : {true, false}) {
    for (int n = 1; n <= PocetLekci; ++n) {
      SCOPED_TRACE(testing::Message() << "lesson " << n << (qwertz ? " QWERTZ" : " QWERTY"));
      LEKCE l;
      const Nacteni nacteni = l.NactiLekci(n, qwertz);
      // Zapamatuj gathers the messages of the load, and any message at all fails the lesson.
      Zapamatuj(nacteni, zpravy);
      EXPECT_TRUE(nacteni.ok);
      EXPECT_TRUE(zpravy.empty()) << (zpravy.empty() ? "" : zpravy.back().text.toStdString());
      zpravy.clear();
      EXPECT_FALSE(l.UvodniRadek.empty());
      EXPECT_FALSE(l.Radky.empty());
      for (const std::string& r : l.Radky) {
        EXPECT_GE(r.size(), 1u);
        // A loaded lesson line must be non-empty, no longer than MaxZnakuRadku, and must not end
        // in a byte below 32.
        EXPECT_LE(r.size(), static_cast<std::size_t>(MaxZnakuRadku)) << r;
        EXPECT_GE(static_cast<unsigned char>(r.back()), 32) << r;
      }
    }
  }
  SetProgramDirForTests(QString());
}

}  // namespace
