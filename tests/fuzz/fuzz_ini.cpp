// The settings file on any bytes: read every value the program reads, write
// the file back untouched (the same bytes, or once cleaned of a byte-order
// mark and bare CR line ends, the same bytes ever after), change one value,
// write, read again: the changed value reads as written and every other
// value as before; the own file's path comes back byte for byte.
#include "FuzzFile.h"
#include "core/platform/IniFile.h"
#include "core/settings/Options.h"
#include "core/settings/WorkState.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

using Key = std::pair<std::string, std::string>;

// The keys the program itself keeps, and a few names taken from the input,
// so that keys the fuzzer makes up are compared as well.
std::vector<Key> KeysToCompare(std::string_view text) {
  std::vector<Key> keys = {
      {"Options", "ErrRep"},   {"Options", "CharSpace"}, {"Options", "SpeedIx"}, {"Window", "Left"},
      {"Window", "Width"},     {"Font", "Name"},         {"Font", "Size"},       {"Statistika", "MsMem0"},
      {"Statistika", "Uhozy"}, {"Lekce", "Cislo"},       {"Lekce", "Soubor"},    {"Lekce", "Radek"},
  };
  std::string section = "Options";
  std::size_t pos = 0;
  for (int n = 0; n < 16 && pos < text.size(); ++n) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.front() == '[') {
      section = std::string(line.substr(1, line.find(']') == std::string_view::npos ? line.npos : line.find(']') - 1));
    } else if (const auto eq = line.find('='); eq != std::string_view::npos) {
      keys.emplace_back(section, std::string(line.substr(0, eq)));
    }
  }
  return keys;
}

std::string ReadFile(const QString& path) {
  QFile f(path);
  FUZZ_CHECK(f.open(QIODevice::ReadOnly));
  return f.readAll().toStdString();
}

// Names and values the program could write: letters, digits, a few marks.
std::string Word(const uint8_t* data, std::size_t size, bool value) {
  static constexpr char kChars[] = "abcXYZ019_.-+x";
  std::string w;
  for (std::size_t i = 0; i < size; ++i) w.push_back(kChars[data[i] % (sizeof kChars - 1)]);
  if (!value && w.empty()) w = "k";
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  // The first bytes name the change: the lengths of a section name, a key
  // and a value, then those characters; the rest is the file.
  const std::size_t ls = data[0] % 8, lk = data[1] % 8, lv = data[2] % 12;
  if (size < 3 + ls + lk + lv) return 0;
  const uint8_t* p = data + 3;
  const std::string section = Word(p, ls, false);
  const std::string key = Word(p + ls, lk, false);
  const std::string value = Word(p + ls + lk, lv, true);
  const uint8_t* file = p + ls + lk + lv;
  const std::size_t fileSize = size - 3 - ls - lk - lv;
  const std::string_view original(reinterpret_cast<const char*>(file), fileSize);

  const QString qpath = WriteFuzzFile(QStringLiteral("tastovka.ini"), file, fileSize);
  const std::string path = qpath.toStdString();
  std::vector<Key> keys = KeysToCompare(original);
  keys.emplace_back(section, key);

  std::vector<std::string> before;
  {
    IniFile ini(path);
    // A file refused at reading (too big) reads as empty and is never saved over.
    if (!ini.LoadProblem().empty()) return 0;
    // What the program reads at start: nothing may crash or go out of range.
    TOptionsRec rec;
    LoadOptions(rec, &ini);
    FUZZ_CHECK(rec.CharSpace >= 0 && rec.CharSpace <= 15);
    FUZZ_CHECK(rec.CloseQuery >= 0 && rec.CloseQuery <= 2);
    FUZZ_CHECK(rec.Sound >= 0 && rec.Sound <= 5);
    FUZZ_CHECK(rec.SpeedScale == 200 || rec.SpeedScale == 400 || rec.SpeedScale == 600);
    for (const Key& k : keys) {
      before.push_back(ini.ReadString(k.first, k.second, "\x01missing"));
      (void)ini.ReadInteger(k.first, k.second, 0);
      // A key that exists reads the same whatever the default; the file may
      // hold the default's own text as a value.
      if (ini.ValueExists(k.first, k.second))
        FUZZ_CHECK(ini.ReadString(k.first, k.second, "") == before.back());
      else
        FUZZ_CHECK(before.back() == "\x01missing");
    }
    ini.Save();
  }
  // What the program does not change is written back as it was read, but
  // for a mark and bare CRs, which are written as proper line ends once.
  const std::string written = ReadFile(qpath);
  const bool cleaned = original.substr(0, 3) == "\xEF\xBB\xBF" || original.find('\r') != std::string_view::npos;
  if (!cleaned) FUZZ_CHECK(written == original);
  IniFile(path).Save();
  FUZZ_CHECK(ReadFile(qpath) == written);

  {
    IniFile ini(path);
    ini.WriteString(section, key, value);
    FUZZ_CHECK(ini.ReadString(section, key, "\x01missing") == value);
    ini.Save();
  }
  const IniFile again(path);
  FUZZ_CHECK(again.ReadString(section, key, "\x01missing") == value);
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& k = keys[i];
    if (k == Key{section, key}) continue;
    const std::string now = again.ReadString(k.first, k.second, "\x01missing");
    if (now != before[i]) {
      // Names compare without regard to ASCII case: the same key in other letters changed with it.
      IniFile probe(path);
      FUZZ_CHECK(probe.ReadString(section, key, "") == value && now == value);
    }
  }

  {
    // The position written back reads as it was read: a path with blanks
    // at its ends included.
    IniFile ini(path);
    const TPozice read = CtiPozici(&ini);
    ZapisPozici(read, &ini);
    ini.Save();
    const IniFile reread(path);
    FUZZ_CHECK(read.UzivSoubor.contains(QLatin1Char('\n')) || read.UzivSoubor.contains(QLatin1Char('\r')) ||
               CtiPozici(&reread).UzivSoubor == read.UzivSoubor);
  }
  return 0;
}
