/*
 * Tallies errors per expected Windows-1250 byte, ranks them for the report and stores them as text
 * in the settings file. Zapocti feeds both the whole-text and the current-line arrays. DoTextu
 * writes their difference, and ZTextu reads back into the total only, so a loaded tally starts
 * with an empty line part. NejviceChyb joins the top five from Nejcastejsi with the names from
 * JmenoZnaku into the report line.
 */
#include "core/drill/ChybneZnaky.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"

ChybneZnaky ChybyTextu;
ChybneZnaky ChybyPoslednihoTextu;

namespace {

constexpr std::string_view kSekce = "ChybneZnaky";

// Place of every byte in the order ties are listed: the Czech letters in
// the alphabet's order, each small letter before its capital, then every
// other byte in the code page's order.
std::array<int, 256> TieOrder() {
  const QString lower = QStringLiteral("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");
  std::array<int, 256> rank{};
  // Bytes outside the alphabet rank 1000 + b, above every letter's rank, so they sort after the
  // letters and keep the code page's order among themselves.
  for (int b = 0; b < 256; ++b) rank[b] = 1000 + b;
  int next = 0;
  for (QChar c : lower) {
    for (QChar form : {c, c.toUpper()}) {
      // A form with no byte in the code page is skipped without using up a rank.
      if (const auto b = cp1250::FromUnicode(form.unicode())) rank[*b] = next++;
    }
  }
  return rank;
}

}  // namespace

bool ChybneZnaky::Prazdne() const {
  return std::all_of(total_.begin(), total_.end(), [](int32_t c) { return c <= 0; });
}

std::vector<ChybneZnaky::Polozka> ChybneZnaky::Nejcastejsi(int n) const {
  // Built once, on the first call.
  static const std::array<int, 256> rank = TieOrder();
  std::vector<Polozka> all;
  for (int b = 0; b < 256; ++b)
    if (total_[b] > 0) all.push_back({static_cast<unsigned char>(b), total_[b]});
  std::sort(all.begin(), all.end(), [](const Polozka& a, const Polozka& b) {
    if (a.pocet != b.pocet) return a.pocet > b.pocet;
    return rank[a.znak] < rank[b.znak];
  });
  // A negative n leaves an empty list, and an n at or above the count keeps every entry.
  if (static_cast<int>(all.size()) > n) all.resize(std::max(n, 0));
  return all;
}

std::string ChybneZnaky::DoTextu() const {
  std::string text;
  char buf[32];
  for (int b = 0; b < 256; ++b) {
    // Leaving out the line in progress means a mid-line save stores only finished lines; e.g. a
    // total of 5 with 2 in the current line stores 3.
    const int32_t kept = total_[b] - line_[b];
    if (kept <= 0) continue;
    std::snprintf(buf, sizeof buf, "%x:%d,", b, static_cast<int>(kept));
    text += buf;
  }
  return text;
}

ChybneZnaky ChybneZnaky::ZTextu(std::string_view text) {
  ChybneZnaky t;
  while (!text.empty()) {
    const auto comma = text.find(',');
    // Text after the last comma is dropped, and so is everything from the first malformed entry
    // on; the entries read before it are kept.
    if (comma == std::string_view::npos) break;
    const std::string_view entry = text.substr(0, comma);
    const auto colon = entry.find(':');
    if (colon == std::string_view::npos) break;
    unsigned byte = 0;
    int32_t count = 0;
    const auto* b0 = entry.data();
    const auto rb = std::from_chars(b0, b0 + colon, byte, 16);
    const auto rc = std::from_chars(b0 + colon + 1, b0 + entry.size(), count);
    // Each side must be consumed whole by from_chars, so an entry such as "1g:2" or ":3" ends the
    // parse.
    if (rb.ec != std::errc() || rb.ptr != b0 + colon || rc.ec != std::errc() || rc.ptr != b0 + entry.size() ||
        byte > 255)
      break;
    // Bytes below 32 are dropped as in Zapocti, and a byte listed twice keeps its last count.
    if (byte >= 32 && count > 0) t.total_[byte] = count;
    text.remove_prefix(comma + 1);
  }
  return t;
}

void UlozChybneZnaky(const ChybneZnaky& textu, const ChybneZnaky& poslednihoTextu, IniFile& ini) {
  ini.WriteString(kSekce, "Aktualni", textu.DoTextu());
  ini.WriteString(kSekce, "Posledni", poslednihoTextu.DoTextu());
}

void NactiChybneZnaky(const IniFile& ini, ChybneZnaky& textu, ChybneZnaky& poslednihoTextu) {
  // A missing key reads as an empty string and gives an empty tally.
  textu = ChybneZnaky::ZTextu(ini.ReadString(kSekce, "Aktualni", ""));
  poslednihoTextu = ChybneZnaky::ZTextu(ini.ReadString(kSekce, "Posledni", ""));
}

namespace {

// A punctuation mark alone in a list ("tečka 4×") would read as the list's
// own punctuation: it is named, as the space is.
const char* JmenoInterpunkce(char16_t ch) {
  switch (ch) {
    case u' ': return "mezera";
    case u'!': return "vykřičník";
    case u'"': return "uvozovky";
    case u'#': return "mřížka";
    case u'$': return "dolar";
    case u'%': return "procento";
    case u'&': return "ampersand";
    case u'\'': return "apostrof";
    case u'(': return "levá závorka";
    case u')': return "pravá závorka";
    case u'*': return "hvězdička";
    case u'+': return "plus";
    case u',': return "čárka";
    case u'-': return "pomlčka";
    case u'.': return "tečka";
    case u'/': return "lomítko";
    case u':': return "dvojtečka";
    case u';': return "středník";
    case u'<': return "menší než";
    case u'=': return "rovnítko";
    case u'>': return "větší než";
    case u'?': return "otazník";
    case u'@': return "zavináč";
    case u'[': return "levá hranatá závorka";
    case u'\\': return "zpětné lomítko";
    case u']': return "pravá hranatá závorka";
    case u'^': return "stříška";
    case u'_': return "podtržítko";
    case u'`': return "obrácený apostrof";
    case u'{': return "levá složená závorka";
    case u'|': return "svislítko";
    case u'}': return "pravá složená závorka";
    case u'~': return "vlnovka";
    case u'§': return "paragraf";
    case u'°': return "stupeň";
    default: return nullptr;
  }
}

}  // namespace

QString JmenoZnaku(unsigned char byte) {
  const char16_t ch = cp1250::ToUnicode(byte);
  // Letters, digits and any other byte without a name come back as their single Unicode character.
  if (const char* jmeno = JmenoInterpunkce(ch)) return QString::fromUtf8(jmeno);
  return QString(QChar(ch));
}

QString NejviceChyb(const ChybneZnaky& tally) {
  const std::vector<ChybneZnaky::Polozka> top = tally.Nejcastejsi(5);
  // An empty tally gives an empty string, so the report can leave the line out.
  if (top.empty()) return {};
  QStringList parts;
  for (const ChybneZnaky::Polozka& e : top)
    parts << JmenoZnaku(e.znak) + QChar(' ') + QString::number(e.pocet) + QChar(u'×');
  return QStringLiteral("Nejvíce chyb: ") + parts.join(QStringLiteral(", ")) + QChar('.');
}
