#include "core/lessons/TextReader.h"

#include "core/platform/ChybaSystemu.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace textreader {

namespace {

CteniSouboru Chyba(int cislo) {
  switch (cislo) {
    case ENOENT:
    case ENOTDIR: return {Otevreni::Chybi, cislo};
    case EACCES:
    case EPERM: return {Otevreni::BezPrava, cislo};
    case EISDIR: return {Otevreni::Slozka, cislo};
    default: return {Otevreni::ChybaCteni, cislo};
  }
}

CteniSouboru Druh(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return {Otevreni::Slozka, 0};
  if (!S_ISREG(st.st_mode)) return {Otevreni::NeniSoubor, 0};
  if (static_cast<std::uintmax_t>(st.st_size) > MaxVelikostSouboru) return {Otevreni::PrilisVelky, 0};
  return {};
}

// Reads to the end, but never past the limit: files such as those of /proc
// tell no size, and a file may grow while it is read. The buffer is only
// reserved from the size: the bytes come through a small piece that stays
// in the cache, so the big buffer is written once instead of being
// zero-filled first and written again.
CteniSouboru CtiVse(int fd, std::size_t velikost, std::string& obsah) {
  obsah.reserve(std::min(velikost, MaxVelikostSouboru));
  std::array<char, std::size_t{64} << 10> kus;
  for (;;) {
    const ssize_t n = ::read(fd, kus.data(), kus.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Chyba(errno);
    if (n == 0) break;
    if (obsah.size() + static_cast<std::size_t>(n) > MaxVelikostSouboru) return {Otevreni::PrilisVelky, 0};
    obsah.append(kus.data(), static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

CteniSouboru NactiObsah(const QString& cesta, std::string& obsah) {
  obsah.clear();
  const QByteArray jmeno = QFile::encodeName(cesta);
  // The kind is checked before opening, so that opening a pipe or a device
  // neither blocks nor starts anything; and once more on what was opened.
  struct stat st;
  if (::stat(jmeno.constData(), &st) != 0) return Chyba(errno);
  if (CteniSouboru druh = Druh(st); druh.vysledek != Otevreni::Ok) return druh;
  const int fd = ::open(jmeno.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Chyba(errno);
  CteniSouboru vysledek;
  if (::fstat(fd, &st) != 0) {
    vysledek = Chyba(errno);
  } else {
    vysledek = Druh(st);
    if (vysledek.vysledek == Otevreni::Ok) vysledek = CtiVse(fd, static_cast<std::size_t>(st.st_size), obsah);
  }
  ::close(fd);
  if (vysledek.vysledek != Otevreni::Ok) {
    obsah.clear();
    obsah.shrink_to_fit();
  }
  return vysledek;
}

QString Duvod(const CteniSouboru& cteni) {
  switch (cteni.vysledek) {
    case Otevreni::Ok: return {};
    case Otevreni::Chybi: return QStringLiteral("Soubor neexistuje.");
    case Otevreni::BezPrava: return QStringLiteral("Nemáte právo ho číst.");
    case Otevreni::Slozka: return QStringLiteral("Je to složka, ne soubor.");
    case Otevreni::NeniSoubor: return QStringLiteral("Není to obyčejný soubor, ale zařízení nebo roura.");
    case Otevreni::PrilisVelky:
      return QStringLiteral("Je větší než %1 MB, což je nejvíc, co program načte.").arg(MaxVelikostSouboru >> 20);
    case Otevreni::ChybaCteni: return QStringLiteral("Při čtení došlo k chybě: %1.").arg(PopisChyby(cteni.chyba));
  }
  return {};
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

void UpravRadek(std::string& radek) {
  OrizniKonec(radek);
  if (radek.find('\t') != std::string::npos) std::replace(radek.begin(), radek.end(), '\t', ' ');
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
    if (c == '\n') return true;
  }
  if (radek.size() == DelkaKusu && pozice_ < text_.size() && text_[pozice_] == '\n') radek.push_back(text_[pozice_++]);
  return true;
}

}  // namespace textreader
