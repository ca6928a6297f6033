/*
 * Checks NactiOpisy, which reads the exam texts from OPISY.DAT into titled lists of lines or else
 * gives an error message. The fixture writes the file into a temporary folder, and each case
 * compares either the parsed texts or the whole message. A damaged file gives no texts at all,
 * only a message naming the fault and its line. The last test reads the file shipped in the data
 * folder.
 */
#include "core/exam/OpisTexty.h"

#include "tests/support/ReaderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A temporary program folder to put OPISY.DAT in.
class OpisTexty : public ReaderSoubory {
 protected:
  // The path of OPISY.DAT in the temporary folder, as the messages quote it.
  QString Soubor() const { return Cesta(QString::fromLatin1(SouborOpisu)); }

  // The message of a damaged file, for the reason given.
  QString Poskozeny(const char* duvod) const {
    // Builds the whole expected message, so each case checks the opening, the path, the reason and
    // the closing advice at once.
    return U("Soubor textů pro zkušební opis je poškozený: ") + Soubor() + QLatin1Char(' ') + U(duvod) +
           U(" Zkuste obnovit instalaci tohoto programu.");
  }
};

const std::string kHlavicka = "Tastovka - texty\r\nZdroj: nikde\r\n";
// Exactly 69 characters, the longest line allowed; one more character makes the over-long case.
const std::string k69 = Krat(68, 'a') + "b";

TEST_F(OpisTexty, EveryTextWithItsTitleAndLinesInOrder) {
  const std::string dobry = kHlavicka + "$OPIS:01\r\n" + W("Dopis o nábytku") + "\r\n" + W("Vážená paní,") + "\r\n" +
                            k69 + "\r\n$OPIS:02\r\nDruhy\r\njeden\tdva\r\n";
  // How the same texts may end or break their lines: the reader's text
  // mode drops CR, and Ctrl-Z ends the file.
  const std::pair<const char*, std::string> podoby[] = {
      {"CR LF", dobry},
      {"LF only",
       kHlavicka + "$OPIS:01\n" + W("Dopis o nábytku\nVážená paní,\n") + k69 + "\n$OPIS:02\nDruhy\njeden dva\n"},
      {"no line end at the end", dobry.substr(0, dobry.size() - 2)},
      {"Ctrl-Z and rubbish after it", dobry + "\x1a\r\n\r\n$OPIS:07\r\n"},
      {"no header", dobry.substr(kHlavicka.size())},
  };
  // Each form must give the same two texts, 01 and 02, each with its title and lines.
  for (const auto& [nazev, obsah] : podoby) {
    SCOPED_TRACE(nazev);
    Zapis(QString::fromLatin1(SouborOpisu), obsah);
    const NacteniOpisu n = NactiOpisy();
    // The streamed text is built only on failure, when hlaseni is set.
    ASSERT_TRUE(n) << n.hlaseni->text.toStdString();
    ASSERT_EQ(n.texty.size(), 2u);
    EXPECT_EQ(n.texty[0].nazev, W("Dopis o nábytku"));
    EXPECT_EQ(n.texty[0].radky, (std::vector<std::string>{W("Vážená paní,"), k69}));
    // Each line after the title counts its characters plus one for its end, 12 + 1 and 69 + 1; the
    // title is not counted.
    EXPECT_EQ(n.texty[0].Uhozu(), (12 + 1) + (69 + 1));
    EXPECT_EQ(n.texty[1].nazev, "Druhy");
    EXPECT_EQ(n.texty[1].radky, std::vector<std::string>{"jeden dva"});  // the tab typed as a space
  }
}

TEST_F(OpisTexty, MissingFileOrFolderSaysWhich) {
  const NacteniOpisu chybi = NactiOpisy();
  EXPECT_FALSE(chybi);
  EXPECT_TRUE(chybi.texty.empty());
  ASSERT_TRUE(chybi.hlaseni);
  EXPECT_EQ(chybi.hlaseni->druh, Hlaseni::Druh::Chyba);
  EXPECT_EQ(
      chybi.hlaseni->text,
      U("Instalace programu je asi neúplná či poškozená, protože chybí soubor textů pro zkušební opis: ") + Soubor());

  // A folder with the file's name must get its own message, distinct from a missing file.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QString::fromLatin1(SouborOpisu)));
  const NacteniOpisu slozka = NactiOpisy();
  EXPECT_FALSE(slozka);
  ASSERT_TRUE(slozka.hlaseni);
  EXPECT_EQ(slozka.hlaseni->text, U("Nemohu otevřít soubor textů pro zkušební opis: ") + Soubor() +
                                      U(" Je to složka, ne soubor. Zkuste obnovit instalaci tohoto programu."));
}

TEST_F(OpisTexty, DamagedFileGivesNoTextAndTheReason) {
  const std::string t1 = "$OPIS:01\r\nNazev\r\nradek\r\n";
  const std::pair<std::string, const char*> pripady[] = {
      {"", "Neobsahuje žádný text."},
      {kHlavicka, "Neobsahuje žádný text."},
      {kHlavicka + "$OPIS:1\r\nNazev\r\nradek\r\n", "Na řádku 3 má být značka $OPIS:01."},
      {kHlavicka + "$OPIS:02\r\nNazev\r\nradek\r\n", "Na řádku 3 má být značka $OPIS:01."},
      {kHlavicka + "$OPIS:01 x\r\nNazev\r\nradek\r\n", "Na řádku 3 má být značka $OPIS:01."},
      {kHlavicka + t1 + t1, "Na řádku 6 má být značka $OPIS:02."},
      {kHlavicka + t1 + "$OPIS:03\r\nNazev\r\nradek\r\n", "Na řádku 6 má být značka $OPIS:02."},
      {kHlavicka + t1 + k69 + "c\r\n", "Řádek 6 má víc než 69 znaků."},
      {kHlavicka + t1 + Krat(300, 'a') + "\r\nradek\r\n", "Řádek 6 má víc než 69 znaků."},
      {kHlavicka + "$OPIS:01\r\n" + k69 + "c\r\nradek\r\n", "Řádek 4 má víc než 69 znaků."},
      {kHlavicka + t1 + "\r\nradek\r\n", "Řádek 6 je prázdný."},
      {kHlavicka + t1 + "\r\n", "Řádek 6 je prázdný."},
      {kHlavicka + "$OPIS:01\r\n\r\nradek\r\n", "Řádek 4 je prázdný."},
      {kHlavicka + "$OPIS:01\r\n$OPIS:02\r\nNazev\r\nradek\r\n", "Text 1 nemá název."},
      {kHlavicka + t1 + "$OPIS:02\r\n", "Text 2 nemá název."},
      {kHlavicka + "$OPIS:01\r\nNazev\r\n" + "$OPIS:02\r\nNazev\r\nradek\r\n", "Text 1 nemá kromě názvu žádný řádek."},
      {kHlavicka + t1 + "$OPIS:02\r\nNazev\r\n", "Text 2 nemá kromě názvu žádný řádek."},
  };
  for (const auto& [obsah, duvod] : pripady) {
    SCOPED_TRACE(duvod);
    Zapis(QString::fromLatin1(SouborOpisu), obsah);
    const NacteniOpisu n = NactiOpisy();
    // A fault discards every text, even those read correctly before it.
    EXPECT_FALSE(n);
    EXPECT_TRUE(n.texty.empty());
    ASSERT_TRUE(n.hlaseni);
    EXPECT_EQ(n.hlaseni->druh, Hlaseni::Druh::Chyba);
    EXPECT_EQ(n.hlaseni->text, Poskozeny(duvod));
  }
}

// Enough for twenty minutes at 400 net keystrokes a minute, with one
// keystroke for each line end.
TEST(OpisTextyDodane, EightTextsOfAtLeast9000Keystrokes) {
  // Passes the path of the shipped data file instead of writing one.
  const NacteniOpisu n = NactiOpisy(QStringLiteral(TASTOVKA_DATA_DIR "/") + QString::fromLatin1(SouborOpisu));
  ASSERT_TRUE(n) << n.hlaseni->text.toStdString();
  ASSERT_EQ(n.texty.size(), 8u);
  for (const TextOpisu& t : n.texty) {
    SCOPED_TRACE(t.nazev);
    EXPECT_FALSE(t.nazev.empty());
    EXPECT_GE(t.Uhozu(), 9000);
  }
}

}  // namespace
