#pragma once
// A private PostgreSQL cluster for the class journal's tests and benchmarks:
// initdb into a temporary folder as an unprivileged user (nobody when the
// tests run as root), a Unix socket in that folder, a free port on the
// loopback, password sign-in for every role, stopped and removed at the
// end. No mocks: the tests talk to a real server.
#include <arpa/inet.h>
#include <glob.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/trida/NastaveniTridy.h"

#ifndef TASTOVKA_SOURCE_DIR
#error "TASTOVKA_SOURCE_DIR must name the source tree (the admin command and the schema live there)"
#endif

class PostgresCluster {
 public:
  static constexpr const char* kHesloSpravce = "spravce-heslo";

  PostgresCluster() {
    // A command that ends before reading its input must not end the tests.
    signal(SIGPIPE, SIG_IGN);
    duvod_ = Spust();
  }
  ~PostgresCluster() {
    if (!slozka_.empty()) {
      Zastav();
      std::error_code e;
      std::filesystem::remove_all(slozka_, e);
    }
  }
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // Why no cluster runs; empty when one does.
  const std::string& Duvod() const { return duvod_; }
  bool Bezi() const { return duvod_.empty(); }
  int Port() const { return port_; }
  const std::string& Slozka() const { return slozka_; }

  // The class server as the program's settings would name it: over TCP on
  // the loopback, so that passwords are asked for.
  NastaveniTridy Nastaveni(const QString& databaze = QStringLiteral("tastovka")) const {
    NastaveniTridy n;
    n.host = QStringLiteral("127.0.0.1");
    n.port = QString::number(port_);
    n.databaze = databaze;
    return n;
  }

  // Runs a command as the cluster's administrator (libpq's variables set),
  // its standard input from `vstup`; the exit code, the output in *vystup.
  int Spravce(const std::vector<std::string>& prikaz, const std::string& vstup = {}, std::string* vystup = nullptr) {
    return Proces(prikaz, /*jakoVlastnik=*/false, vstup, vystup, true);
  }
  // SQL as the administrator through psql; the exit code.
  int Sql(const std::string& databaze, const std::string& sql, std::string* vystup = nullptr) {
    return Spravce({"psql", "-X", "-q", "-tA", "-v", "ON_ERROR_STOP=1", "-d", databaze, "-c", sql}, {}, vystup);
  }
  // The admin command of the source tree.
  int Trida(const std::vector<std::string>& argumenty, const std::string& vstup = {}, std::string* vystup = nullptr) {
    std::vector<std::string> p = {std::string(TASTOVKA_SOURCE_DIR) + "/tools/tastovka-trida"};
    p.insert(p.end(), argumenty.begin(), argumenty.end());
    return Spravce(p, vstup, vystup);
  }

  // A new database prepared for a class, its name unique in the cluster.
  std::string NovaTrida() {
    const std::string db = "trida_" + std::to_string(++databazi_);
    if (Trida({"zaloz", db}, {}, &vystup_) != 0) return {};
    return db;
  }
  // Pupils (or a teacher) with the given passwords, through the admin command.
  bool PridejZaky(const std::string& db, const std::vector<std::pair<std::string, std::string>>& zaci) {
    const std::string csv = slozka_ + "/zaci-" + std::to_string(++souboru_) + ".csv";
    {
      std::ofstream f(csv);
      for (const auto& [jmeno, heslo] : zaci) f << '"' << jmeno << "\";" << heslo << "\n";
    }
    return Trida({"zaci", csv, db}, {}, &vystup_) == 0;
  }
  bool PridejUcitele(const std::string& db, const std::string& jmeno, const std::string& heslo) {
    return Trida({"ucitel", jmeno, db}, heslo + "\n", &vystup_) == 0;
  }
  // What the last of the three above printed.
  const std::string& Vystup() const { return vystup_; }

  // The server goes down the way a crash takes it (no shutdown checkpoint,
  // connections cut) or in order; and starts again on the same port.
  bool Zastav(bool okamzite = true) {
    return Proces({bin_ + "/pg_ctl", "-D", data_, "-m", okamzite ? "immediate" : "fast", "-w", "stop"}, true) == 0;
  }
  bool Start() {
    return Proces({bin_ + "/pg_ctl", "-D", data_, "-l", slozka_ + "/server.log", "-w", "-t", "60", "-o",
                   "-c port=" + std::to_string(port_) + " -c listen_addresses=127.0.0.1 -c unix_socket_directories=" +
                       slozka_ + " -c fsync=off -c max_connections=100",
                   "start"},
                  true) == 0;
  }

  // One cluster for the whole test program, started when first asked for.
  static PostgresCluster& Sdileny() {
    static PostgresCluster c;
    return c;
  }

 private:
  static std::string NajdiBinarky() {
    glob_t g{};
    std::string nejnovejsi;
    if (glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &g) == 0) {
      std::vector<std::string> cesty(g.gl_pathv, g.gl_pathv + g.gl_pathc);
      std::sort(cesty.begin(), cesty.end(), [](const std::string& a, const std::string& b) {
        return std::atoi(a.c_str() + 20) < std::atoi(b.c_str() + 20);
      });
      nejnovejsi = std::filesystem::path(cesty.back()).parent_path();
    }
    globfree(&g);
    return nejnovejsi;
  }

  static int VolnyPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &delka) == 0)
      port = ntohs(a.sin_port);
    close(s);
    return port;
  }

  std::string Spust() {
    bin_ = NajdiBinarky();
    if (bin_.empty())
      return "no PostgreSQL server installed (no /usr/lib/postgresql/*/bin/initdb; apt-get install postgresql)";
    char vzor[] = "/tmp/tastovka-pg-XXXXXX";
    if (!mkdtemp(vzor)) return "no temporary folder for the cluster";
    slozka_ = vzor;
    data_ = slozka_ + "/data";
    // The server refuses to run as root: then the folder is nobody's.
    if (geteuid() == 0) {
      const passwd* pw = getpwnam("nobody");
      if (!pw) return "running as root and no user nobody to run the server as";
      uzivatel_ = pw->pw_uid;
      skupina_ = pw->pw_gid;
      if (chown(slozka_.c_str(), uzivatel_, skupina_) != 0) return "cannot give the cluster's folder to nobody";
    }
    const std::string hesla = slozka_ + "/heslo";
    {
      std::ofstream f(hesla);
      f << kHesloSpravce << "\n";
    }
    if (geteuid() == 0 && chown(hesla.c_str(), uzivatel_, skupina_) != 0) return "cannot give the password file away";
    std::string out;
    if (Proces({bin_ + "/initdb", "-D", data_, "-U", "postgres", "--pwfile=" + hesla, "--auth=scram-sha-256", "-E",
                "UTF8", "--locale=C.UTF-8", "--no-sync"},
               true, {}, &out) != 0)
      return "initdb failed: " + out;
    for (int pokus = 0; pokus < 5; ++pokus) {
      port_ = VolnyPort();
      if (port_ > 0 && Start()) return {};
    }
    std::ifstream log(slozka_ + "/server.log");
    std::stringstream s;
    s << log.rdbuf();
    return "the server did not start: " + s.str();
  }

  int Proces(const std::vector<std::string>& prikaz, bool jakoVlastnik, const std::string& vstup = {},
             std::string* vystup = nullptr, bool spravce = false) {
    int doVstupu[2], zVystupu[2];
    if (pipe(doVstupu) != 0 || pipe(zVystupu) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(doVstupu[0], STDIN_FILENO);
      dup2(zVystupu[1], STDOUT_FILENO);
      dup2(zVystupu[1], STDERR_FILENO);
      for (int fd : {doVstupu[0], doVstupu[1], zVystupu[0], zVystupu[1]}) close(fd);
      if (spravce) {
        setenv("PGHOST", slozka_.c_str(), 1);
        setenv("PGPORT", std::to_string(port_).c_str(), 1);
        setenv("PGUSER", "postgres", 1);
        setenv("PGPASSWORD", kHesloSpravce, 1);
        setenv("PATH", (bin_ + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin")).c_str(), 1);
      }
      if (jakoVlastnik && geteuid() == 0 && (setgid(skupina_) != 0 || setuid(uzivatel_) != 0)) _exit(126);
      if (jakoVlastnik && chdir(slozka_.c_str()) != 0) _exit(126);
      std::vector<char*> argv;
      for (const std::string& a : prikaz) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    close(doVstupu[0]);
    close(zVystupu[1]);
    if (!vstup.empty()) {
      // A command that reads no input leaves the pipe closed: nothing to do.
      [[maybe_unused]] const ssize_t zapsano = write(doVstupu[1], vstup.data(), vstup.size());
    }
    close(doVstupu[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(zVystupu[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    close(zVystupu[0]);
    int stav = 0;
    waitpid(pid, &stav, 0);
    if (vystup) *vystup = out;
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
  }

  std::string bin_, slozka_, data_, duvod_, vystup_;
  int port_ = 0;
  uid_t uzivatel_ = 0;
  gid_t skupina_ = 0;
  int databazi_ = 0, souboru_ = 0;
};
