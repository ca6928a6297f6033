#include "core/settings/WorkState.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "core/lessons/Limits.h"
#include "core/platform/IniFile.h"
#include "core/platform/Tick.h"

namespace {

constexpr const char* kStatistika = "Statistika";
constexpr const char* kFont = "Font";
constexpr const char* kWindow = "Window";
constexpr const char* kLekce = "Lekce";

// Far above any real total, and far enough below INT32_MAX that the
// counting of a whole text on top of it cannot overflow.
constexpr int32_t NejvetsiCelek = 1'000'000'000;

int32_t NezapornyCelek(const IniFile& ini, const char* key) {
  return std::clamp<int32_t>(ini.ReadInteger(kStatistika, key, 0), 0, NejvetsiCelek);
}

// Window coordinates and sizes beyond any screen: a saved value is held
// inside them, so that right and bottom edges can be worked out in int.
constexpr int NejvetsiSouradnice = 1 << 20;

int Souradnice(const IniFile& ini, const char* key, int def) {
  return std::clamp(ini.ReadInteger(kWindow, key, def), -NejvetsiSouradnice, NejvetsiSouradnice);
}

// A path is stored between quotation marks when blanks at its ends would
// otherwise be trimmed on reading, or when it starts with a quotation mark
// itself; a path without them reads as before.
std::string CestaDoSouboru(const QByteArray& cesta) {
  const bool okraje = !cesta.isEmpty() && (cesta.front() == ' ' || cesta.front() == '\t' || cesta.back() == ' ' ||
                                           cesta.back() == '\t' || cesta.front() == '"');
  return okraje ? '"' + cesta.toStdString() + '"' : cesta.toStdString();
}

std::string CestaZeSouboru(std::string hodnota) {
  if (hodnota.size() >= 2 && hodnota.front() == '"' && hodnota.back() == '"')
    return hodnota.substr(1, hodnota.size() - 2);
  return hodnota;
}

int HexCifra(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One hexadecimal number at the start of `s`, read the way the C library's
// "%x" reads it: blanks, a sign and a 0x prefix may lead; a value too large
// saturates and is then cut to 32 bits. Nothing when no digit is there.
std::optional<int32_t> CtiHex(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && Mezera(s[i])) ++i;
  bool zaporne = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) zaporne = s[i++] == '-';
  if (i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') && HexCifra(s[i + 2]) >= 0) i += 2;
  uint64_t hodnota = 0;
  bool cifra = false;
  for (; i < s.size() && HexCifra(s[i]) >= 0; ++i) {
    cifra = true;
    const uint64_t d = static_cast<uint64_t>(HexCifra(s[i]));
    hodnota = hodnota > (UINT64_MAX - d) / 16 ? UINT64_MAX : hodnota * 16 + d;
  }
  if (!cifra) return std::nullopt;
  if (zaporne) hodnota = 0 - hodnota;
  return static_cast<int32_t>(static_cast<uint32_t>(hodnota));
}

}  // namespace

void UlozStatistiku(const TTypingStats& s, IniFile* ini) {
  if (!ini) return;
  ini->WriteInteger(kStatistika, "ChCelkem", s.ChCelkem - s.ChRadek);
  ini->WriteInteger(kStatistika, "MsCelkem", s.MsCelkem - s.MsRadek);
  ini->WriteInteger(kStatistika, "UhozyCelkem", s.UhozyCelkem - s.UhozyRadek);
  ini->WriteInteger(kStatistika, "UhozyOK", s.UhozyOK - s.UhozyOKRadek);
  std::string mem;
  const int32_t pocet = std::clamp<int32_t>(s.MsMemPocet, 0, 32);
  for (int32_t i = 0; i < pocet; ++i) {
    char cislo[16];
    std::snprintf(cislo, sizeof cislo, "%x,", static_cast<unsigned>(s.MsMem[i]));
    mem += cislo;
  }
  ini->WriteString(kStatistika, "MsMem", mem);
}

void NactiStatistiku(TTypingStats& s, const IniFile* ini) {
  if (!ini) return;
  s = TTypingStats{};
  s.TickPosledni = GetTickCount();
  s.MsAktualni = 0;
  s.ChCelkem = NezapornyCelek(*ini, "ChCelkem");
  s.MsCelkem = NezapornyCelek(*ini, "MsCelkem");
  s.UhozyCelkem = NezapornyCelek(*ini, "UhozyCelkem");
  s.UhozyOK = NezapornyCelek(*ini, "UhozyOK");
  s.MsMemPocet = NactiMsMem(ini->ReadString(kStatistika, "MsMem", ""), s.MsMem);
}

int32_t NactiMsMem(std::string_view text, int32_t (&mem)[32]) {
  int32_t pocet = 0;
  while (pocet < 32) {
    const auto carka = text.find(',');
    if (carka == std::string_view::npos) break;
    const auto cislo = CtiHex(text);
    if (!cislo) break;
    mem[pocet++] = *cislo;
    text.remove_prefix(carka + 1);
  }
  return pocet;
}

TFontZaznam CtiFont(const IniFile* ini, const std::function<bool(const QString&)>& nainstalovan) {
  TFontZaznam f;
  if (!ini) return f;
  const QString name = QString::fromStdString(ini->ReadString(kFont, "Name", "Courier New"));
  if (!name.isEmpty() && nainstalovan && nainstalovan(name)) f.Name = name;
  const int32_t size = ini->ReadInteger(kFont, "Size", 12);
  f.Size = size < 1 ? 12 : std::min(size, NejvetsiVelikostFontu);
  f.Bold = ini->ReadBool(kFont, "Bold", false);
  f.Italic = ini->ReadBool(kFont, "Italic", false);
  return f;
}

void ZapisFont(const TFontZaznam& f, IniFile* ini) {
  if (!ini) return;
  ini->WriteString(kFont, "Name", f.Name.toStdString());
  ini->WriteInteger(kFont, "Size", f.Size);
  ini->WriteBool(kFont, "Bold", f.Bold);
  ini->WriteBool(kFont, "Italic", f.Italic);
}

QRect CtiOkno(const IniFile* ini) {
  int left = -1, top = -1, width = 800, height = 600;
  if (ini) {
    left = Souradnice(*ini, "Left", -1);
    top = Souradnice(*ini, "Top", -1);
    width = Souradnice(*ini, "Width", 800);
    height = Souradnice(*ini, "Height", 600);
  }
  return QRect(left, top, width, height);
}

void ZapisOkno(const QRect& outer, IniFile* ini) {
  if (!ini) return;
  ini->WriteInteger(kWindow, "Left", outer.x());
  ini->WriteInteger(kWindow, "Top", outer.y());
  ini->WriteInteger(kWindow, "Width", outer.width());
  ini->WriteInteger(kWindow, "Height", outer.height());
}

TPozice CtiPozici(const IniFile* ini) {
  TPozice p;
  if (!ini) return p;
  p.Cislo = ini->ReadInteger(kLekce, "Cislo", 0);
  p.CisloAkt = ini->ReadInteger(kLekce, "CisloAkt", 1);
  // A path is kept in the file system's own bytes, so that any name the
  // learner could open comes back unchanged.
  p.UzivSoubor =
      QFile::decodeName(QByteArray::fromStdString(CestaZeSouboru(ini->ReadString(kLekce, "UzivSoubor", ""))));
  p.CisloRadku = ini->ReadInteger(kLekce, "CisloRadku", 1);
  p.QWERTZ = ini->ReadBool(kLekce, "QWERTZ", true);
  p.NapsanaLekce = std::clamp<int32_t>(ini->ReadInteger(kLekce, "NapsanaLekce", p.Cislo), 0, PocetLekci);
  return p;
}

void ZapisPozici(const TPozice& p, IniFile* ini) {
  if (!ini) return;
  ini->WriteInteger(kLekce, "Cislo", p.Cislo);
  ini->WriteInteger(kLekce, "CisloAkt", p.CisloAkt);
  // A line break would end the value and start a line of its own in the
  // file; such a name is not kept.
  const QByteArray cesta = QFile::encodeName(p.UzivSoubor);
  ini->WriteString(kLekce, "UzivSoubor", cesta.contains('\n') || cesta.contains('\r') ? "" : CestaDoSouboru(cesta));
  ini->WriteInteger(kLekce, "CisloRadku", p.CisloRadku);
  ini->WriteBool(kLekce, "QWERTZ", p.QWERTZ);
  ini->WriteInteger(kLekce, "NapsanaLekce", p.NapsanaLekce);
}

CoNacist VyberNacteni(const TPozice& p, bool souborExistuje) {
  if (p.CisloAkt == -1 && souborExistuje) return CoNacist::Soubor;
  if (p.CisloAkt >= 1 && p.CisloAkt <= PocetLekci) return CoNacist::Lekce;
  return CoNacist::Nic;
}

bool LzeNavazat(int32_t ulozenyRadek, std::size_t pocetRadku) {
  return ulozenyRadek > 0 && static_cast<std::size_t>(ulozenyRadek) <= pocetRadku;
}
