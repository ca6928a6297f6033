#include "lessons/TextReader.h"

#include "platform/Cp1250.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace textreader {

Otevreni NactiObsah(const QString& cesta, std::string& obsah) {
  if (!QFileInfo::exists(cesta)) return Otevreni::Chybi;
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) return Otevreni::Nelze;
  const QByteArray data = soubor.readAll();
  if (soubor.error() != QFileDevice::NoError) return Otevreni::Nelze;
  obsah.assign(data.constData(), static_cast<std::size_t>(data.size()));
  return Otevreni::Ok;
}

std::string TextovyRezim(std::string_view obsah) {
  const std::size_t konec = obsah.find(KonecSouboru);
  if (konec != std::string_view::npos) obsah = obsah.substr(0, konec);
  std::string text;
  text.reserve(obsah.size());
  for (char c : obsah)
    if (c != '\r') text.push_back(c);
  return text;
}

void OrizniKonec(std::string& radek) {
  while (!radek.empty() && static_cast<unsigned char>(radek.back()) < 32) radek.pop_back();
}

CtecRadku::CtecRadku(std::string_view obsah) : text_(TextovyRezim(obsah)) {}

bool CtecRadku::CtiRadek(std::string& radek) {
  radek.clear();
  if (pozice_ >= text_.size()) {
    konec_ = true;
    return false;
  }
  // A full piece stops before looking any further, so a piece that happens
  // to end exactly at the end of the text does not set the flag yet.
  while (radek.size() < DelkaKusu) {
    if (pozice_ >= text_.size()) {
      konec_ = true;
      break;
    }
    const char c = text_[pozice_++];
    radek.push_back(c);
    if (c == '\n') break;
  }
  return true;
}

bool JePlatneUtf8(std::string_view bajty) {
  std::size_t i = 0;
  const std::size_t n = bajty.size();
  auto pokracovani = [&](std::size_t k) { return k < n && (static_cast<unsigned char>(bajty[k]) & 0xC0) == 0x80; };
  while (i < n) {
    const unsigned char b = static_cast<unsigned char>(bajty[i]);
    std::size_t delka;
    char32_t znak;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      delka = 2;
      znak = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      delka = 3;
      znak = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      delka = 4;
      znak = b & 0x07;
    } else {
      return false;  // a continuation byte without a lead, C0/C1, F5..FF
    }
    for (std::size_t k = 1; k < delka; ++k) {
      if (!pokracovani(i + k)) return false;
      znak = (znak << 6) | (static_cast<unsigned char>(bajty[i + k]) & 0x3F);
    }
    if (delka == 3 && znak < 0x800) return false;  // overlong
    if (delka == 4 && (znak < 0x10000 || znak > 0x10FFFF)) return false;
    if (znak >= 0xD800 && znak <= 0xDFFF) return false;  // surrogate
    i += delka;
  }
  return true;
}

namespace {

// What the keyboard types in place of the typographic characters that word
// processors put into a text.
QString ProstaTypografie(const QString& text) {
  QString vysledek;
  vysledek.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case 0x201E:  // „
      case 0x201C:  // “
      case 0x201D:  // ”
      case 0x00AB:  // «
      case 0x00BB:  // »
        vysledek += QLatin1Char('"');
        break;
      case 0x201A:  // ‚
      case 0x2018:  // ‘
      case 0x2019:  // ’
        vysledek += QLatin1Char('\'');
        break;
      case 0x2013:  // en dash
      case 0x2014:  // em dash
        vysledek += QLatin1Char('-');
        break;
      case 0x2026:  // …
        vysledek += QLatin1String("...");
        break;
      case 0x00A0:  // no-break space
      case 0x202F:  // narrow no-break space
        vysledek += QLatin1Char(' ');
        break;
      default: vysledek += c;
    }
  }
  return vysledek;
}

}  // namespace

std::optional<Utf8Text> Utf8NaCp1250(std::string_view obsah) {
  // Plain ASCII reads the same either way; a byte-order mark is above 127.
  const bool vysoky =
      std::any_of(obsah.begin(), obsah.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
  if (!vysoky || !JePlatneUtf8(obsah)) return std::nullopt;
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (obsah.starts_with(bom)) obsah.remove_prefix(bom.size());

  const QString text =
      QString::fromUtf8(obsah.data(), static_cast<qsizetype>(obsah.size())).normalized(QString::NormalizationForm_C);
  Utf8Text vysledek;
  vysledek.bajty = cp1250::FromQString(ProstaTypografie(text), '?', &vysledek.nahrazeno);
  return vysledek;
}

}  // namespace textreader
