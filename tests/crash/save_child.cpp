// A program that saves the settings file again and again, each save a new
// generation of one complete set of values, and reports every finished save
// with one byte on its standard output. The crash-safety test kills it at
// random moments and checks the file it leaves.
//   tastovka_save_child PATH WRITER SAVES   (SAVES 0: until killed)
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/platform/IniFile.h"
#include "core/settings/Options.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string path = argv[1];
  const std::string writer = argv[2];
  const long saves = std::atol(argv[3]);
  for (long gen = 1; saves == 0 || gen <= saves; ++gen) {
    IniFile ini(path);
    const std::string stamp = writer + "-" + std::to_string(gen);
    TOptionsRec options;
    options.ErrRep = static_cast<int32_t>(gen % 100);
    SaveOptions(options, &ini);
    // Enough values that a save takes a while: a kill lands inside one.
    for (int k = 0; k < 400; ++k) ini.WriteString("Data", "K" + std::to_string(k), stamp);
    ini.WriteString("Konec", "Stamp", stamp);
    ini.Save();
    const char done = '.';
    if (write(STDOUT_FILENO, &done, 1) != 1) return 3;
  }
  return 0;
}
