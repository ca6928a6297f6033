#include "core/lessons/Procviceni.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringView>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <random>
#include <unordered_set>

#include "core/lessons/Lekce.h"
#include "core/lessons/Limits.h"
#include "core/platform/Cp1250.h"

namespace {

// Short enough to read at a glance, well under the longest line kept.
constexpr std::size_t kLineLength = 60;

std::vector<std::string> UniqueWords(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  for (const std::string& line : lines) {
    std::size_t i = 0;
    while (i < line.size()) {
      const auto end = std::min(line.find(' ', i), line.size());
      if (end > i) {
        std::string w = line.substr(i, end - i);
        if (seen.insert(w).second) words.push_back(std::move(w));
      }
      i = end + 1;
    }
  }
  return words;
}

bool Samohlaska(QChar c) { return QStringLiteral("aeiouyáéěíóúůý").contains(c); }
bool Plynna(QChar c) { return QStringLiteral("lrř").contains(c); }

// A drill of the first lessons, not a word: "fff", "fjf", "asdf", "čfč".
// Told by its shape: Czech words have a vowel or a syllabic l or r, do not
// start with ů or jk, and seldom frame one letter with another twice.
bool Ulomek(const QString& w) {
  if (w.size() == 1) return !QStringLiteral("aiouvksz").contains(w[0]);
  if (w.count(w[0]) == w.size() || w[0] == QChar(u'ů') || w.startsWith(QStringLiteral("jk"))) return true;
  if (w.size() == 3 && w[0] == w[2] && !Samohlaska(w[0])) return true;
  bool samohlaska = false, slabicna = false;
  for (qsizetype i = 0; i < w.size(); ++i) {
    samohlaska = samohlaska || Samohlaska(w[i]);
    slabicna =
        slabicna || (i > 0 && i + 1 < w.size() && Plynna(w[i]) && !Samohlaska(w[i - 1]) && !Samohlaska(w[i + 1]));
  }
  if (!samohlaska && !slabicna) return true;
  // The home-row runs "asdf", "fdsa": three consonants with an f and no l or r.
  qsizetype od = 0;
  for (qsizetype i = 0; i <= w.size(); ++i) {
    if (i < w.size() && !Samohlaska(w[i])) continue;
    const QStringView shluk = QStringView(w).mid(od, i - od);
    if (shluk.size() >= 3 && shluk.contains(QChar(u'f')) && !shluk.contains(QChar(u'l')) &&
        !shluk.contains(QChar(u'r')) && !shluk.contains(QChar(u'ř')))
      return true;
    od = i + 1;
  }
  return false;
}

// A lesson's word as practice takes it: without the punctuation around it
// and in small letters, except what the learner is to practise; nothing when
// it holds other punctuation or is a drill fragment.
std::optional<std::string> CisteSlovo(const std::string& slovo, const std::array<bool, 256>& slabe) {
  const auto slaby = [&](QChar c) {
    const auto b = cp1250::FromUnicode(c.unicode());
    return b && slabe[*b];
  };
  QString w = cp1250::ToQString(slovo);
  while (!w.isEmpty() && !w.front().isLetter() && !slaby(w.front())) w.remove(0, 1);
  while (!w.isEmpty() && !w.back().isLetter() && !slaby(w.back())) w.chop(1);
  QString pismena;
  for (QChar& c : w) {
    if (!c.isLetter()) {
      if (!slaby(c)) return std::nullopt;
      continue;
    }
    if (c.isUpper() && !slaby(c)) c = c.toLower();
    pismena += c.toLower();
  }
  if (pismena.isEmpty() || Ulomek(pismena)) return std::nullopt;
  return cp1250::FromQString(w);
}

std::vector<std::string> CistaSlova(const std::vector<std::string>& words, const std::array<bool, 256>& slabe) {
  std::vector<std::string> clean;
  std::unordered_set<std::string> seen;
  for (const std::string& w : words) {
    std::optional<std::string> c = CisteSlovo(w, slabe);
    if (c && seen.insert(*c).second) clean.push_back(std::move(*c));
  }
  return clean;
}

}  // namespace

std::optional<TextProcviceni> SestavProcviceni(const std::vector<std::string>& lessonLines,
                                               const std::vector<ChybneZnaky::Polozka>& weak, uint32_t seed) {
  const std::vector<std::string> lessonWords = UniqueWords(lessonLines);
  if (lessonWords.empty()) return std::nullopt;

  std::array<bool, 256> taught{};
  taught[' '] = true;
  for (const std::string& w : lessonWords)
    for (char c : w) taught[static_cast<unsigned char>(c)] = true;

  // The weak keys the lessons teach; the words are cleaned knowing them, and
  // a key left in no clean word is not practised.
  std::vector<ChybneZnaky::Polozka> candidates;
  std::array<bool, 256> practised{};
  for (const ChybneZnaky::Polozka& e : weak) {
    if (!taught[e.znak] || e.pocet <= 0) continue;
    candidates.push_back(e);
    practised[e.znak] = true;
    if (static_cast<int>(candidates.size()) == ZnakuProcviceni) break;
  }
  const std::vector<std::string> words = CistaSlova(lessonWords, practised);
  if (words.empty()) return std::nullopt;
  std::array<bool, 256> inWords{};
  inWords[' '] = true;
  for (const std::string& w : words)
    for (char c : w) inWords[static_cast<unsigned char>(c)] = true;

  std::array<int64_t, 256> weight{};
  TextProcviceni text;
  QStringList names;
  for (const ChybneZnaky::Polozka& e : candidates) {
    if (!inWords[e.znak]) continue;
    weight[e.znak] = e.pocet;
    names << JmenoZnaku(e.znak);
  }
  if (names.isEmpty()) return std::nullopt;
  text.nadpis = cp1250::FromQString(QStringLiteral("Procvičení: ") + names.join(QChar(' ')));

  // A word weighs what the errors of its weak characters add up to.
  std::vector<std::size_t> weakWords;
  std::vector<int64_t> cumulative;
  int64_t sum = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    int64_t w = 0;
    for (char c : words[i]) w += weight[static_cast<unsigned char>(c)];
    if (w <= 0) continue;
    sum += w;
    weakWords.push_back(i);
    cumulative.push_back(sum);
  }

  // The engine's output is fixed by the standard, so a seed gives the same
  // text everywhere; the distributions are not, hence the plain modulo.
  std::mt19937 rng(seed);
  auto pick = [&]() -> const std::string& {
    if (!weakWords.empty() && rng() % 3 != 0) {
      const int64_t r = static_cast<int64_t>(rng() % static_cast<uint64_t>(sum));
      const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), r);
      return words[weakWords[static_cast<std::size_t>(it - cumulative.begin())]];
    }
    return words[rng() % words.size()];
  };

  while (static_cast<int>(text.radky.size()) < RadkuProcviceni) {
    std::string line;
    const std::string* last = nullptr;
    for (;;) {
      const std::string* w = &pick();
      if (w == last) w = &pick();
      if (!line.empty() && line.size() + 1 + w->size() > kLineLength) break;
      if (!line.empty()) line += ' ';
      line += *w;
      last = w;
      if (line.size() >= kLineLength) break;
    }
    if (line.size() > static_cast<std::size_t>(MaxZnakuRadku)) line.resize(MaxZnakuRadku);
    text.radky.push_back(std::move(line));
  }
  return text;
}

std::vector<std::string> RadkyLekciDo(int reached, bool qwertz) {
  std::vector<std::string> lines;
  for (int n = 1; n <= std::min(reached, PocetLekci); ++n) {
    LEKCE lekce;
    if (!lekce.NactiLekci(n, qwertz)) continue;
    lines.insert(lines.end(), lekce.Radky.begin(), lekce.Radky.end());
  }
  return lines;
}

namespace {

bool ZapisVse(int fd, const QByteArray& bytes) {
  qsizetype hotovo = 0;
  while (hotovo < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + hotovo, static_cast<std::size_t>(bytes.size() - hotovo));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    hotovo += n;
  }
  return ::fsync(fd) == 0;
}

// The file is made new beside its final name (O_EXCL never follows a link)
// and renamed over it, which replaces a link standing there instead of
// writing into the file it points to: a link planted in a shared folder
// cannot make the practice overwrite another file.
bool ZapisNovySoubor(const QString& path, const QByteArray& bytes) {
  const QByteArray cil = QFile::encodeName(path);
  QByteArray docasny = cil + ".XXXXXX";
  const int fd = ::mkostemp(docasny.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool zapsano = ZapisVse(fd, bytes);
  const bool zavreno = ::close(fd) == 0;
  if (zapsano && zavreno && ::rename(docasny.constData(), cil.constData()) == 0) return true;
  ::unlink(docasny.constData());
  return false;
}

}  // namespace

bool UlozProcviceni(const QString& path, const TextProcviceni& text) {
  QByteArray bytes("\xEF\xBB\xBF");
  bytes += cp1250::ToQString(text.nadpis).toUtf8() + "\r\n";
  for (const std::string& line : text.radky) bytes += cp1250::ToQString(line).toUtf8() + "\r\n";
  return ZapisNovySoubor(path, bytes);
}

PripravaProcviceni PripravProcviceni(const ChybneZnaky& rozepsany, const ChybneZnaky& posledni, int dosazenaLekce,
                                     bool qwertz, const QString& slozka, uint32_t seed) {
  PripravaProcviceni p;
  p.zaklad = rozepsany.Prazdne() ? posledni : rozepsany;
  // The line in progress counts too: the practice is a new text.
  p.zaklad.NovyRadek();
  if (p.zaklad.Prazdne()) {
    p.hlaseni = Hlaseni{Hlaseni::Druh::Info, QStringLiteral("Zatím nemáte žádné chyby, není co procvičovat.")};
    return p;
  }
  const auto text = SestavProcviceni(RadkyLekciDo(std::max(dosazenaLekce, 1), qwertz), p.zaklad.Nejcastejsi(256), seed);
  if (!text) {
    p.hlaseni = Hlaseni{Hlaseni::Druh::Info, QStringLiteral("Znaky, ve kterých chybujete, se v probraných lekcích "
                                                            "nevyskytují. Procvičení nelze sestavit.")};
    return p;
  }
  const QString cesta = slozka + QStringLiteral("/Procviceni.txt");
  QDir().mkpath(slozka);
  if (!UlozProcviceni(cesta, *text)) {
    p.hlaseni = Hlaseni{Hlaseni::Druh::Chyba, QStringLiteral("Nemohu zapsat soubor s procvičením: ") + cesta};
    return p;
  }
  p.soubor = cesta;
  return p;
}
