/*
 * Turns a system error number into a Czech phrase through a single switch: each listed number
 * returns its own literal, a few numbers share one, and any other number leaves the switch and
 * gets the general phrase.
 */
#include "core/platform/ChybaSystemu.h"

#include <cerrno>

QString PopisChyby(int errnum) {
  // Pairs such as EFBIG with EOVERFLOW, EMFILE with ENFILE and ENXIO with ENODEV fall through to
  // one shared phrase.
  switch (errnum) {
    case ENOENT: return QStringLiteral("soubor nebo složka neexistuje");
    case ENOTDIR: return QStringLiteral("část cesty není složka");
    case EACCES: return QStringLiteral("nemáte k tomu oprávnění");
    case EPERM: return QStringLiteral("systém tuto operaci nepovolil");
    case EISDIR: return QStringLiteral("je to složka, ne soubor");
    case ENOSPC: return QStringLiteral("na disku už není volné místo");
    case EDQUOT: return QStringLiteral("vyčerpali jste místo, které máte na disku vyhrazené");
    case EFBIG:
    case EOVERFLOW: return QStringLiteral("soubor je příliš velký");
    case EROFS: return QStringLiteral("disk je určen jen ke čtení");
    case EIO: return QStringLiteral("disk nebo jiné zařízení ohlásilo chybu čtení či zápisu");
    case ENAMETOOLONG: return QStringLiteral("jméno souboru nebo cesta je příliš dlouhá");
    case ELOOP: return QStringLiteral("cesta vede přes příliš mnoho odkazů, možná v kruhu");
    case EMFILE:
    case ENFILE: return QStringLiteral("je otevřeno příliš mnoho souborů");
    case EBUSY: return QStringLiteral("soubor nebo zařízení je právě používáno");
    case ETXTBSY: return QStringLiteral("soubor právě běží jako program");
    case EEXIST: return QStringLiteral("soubor už existuje");
    case ENOTEMPTY: return QStringLiteral("složka není prázdná");
    case EXDEV: return QStringLiteral("soubor nelze přesunout na jiný disk");
    case ENOMEM: return QStringLiteral("nedostatek paměti");
    case ENXIO:
    case ENODEV: return QStringLiteral("zařízení není připojeno");
    case EAGAIN: return QStringLiteral("soubor je dočasně nedostupný");
    case EINTR: return QStringLiteral("operace byla přerušena");
    case ESTALE: return QStringLiteral("soubor na síťovém disku už není dostupný");
    case ETIMEDOUT: return QStringLiteral("vypršel čas na odpověď");
    case EINVAL: return QStringLiteral("systém odmítl neplatný požadavek");
    // Default only breaks, so the one fallback return below serves every unlisted number, zero and
    // negative numbers included.
    default: break;
  }
  // arg writes the number in decimal, so an errnum of 0 ends the phrase with 0.
  return QStringLiteral("systém ohlásil chybu číslo %1").arg(errnum);
}
