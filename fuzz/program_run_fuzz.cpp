// Runs arbitrary bytes as a whole program: the bytes are the program file,
// loaded as the window would and run in slow mode for a bounded number of
// actions by a host that never waits. The working folder holds a small
// pool of real, damaged and hostile pictures, sounds and programs under
// short names, so that runs reach the picture, sound and program readers.
// Whatever a run does, it must end, stay within memory and leave the
// engine idle.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/host.h"
#include "base/run_state.h"
#include "draw/picture.h"
#include "interp/engine.h"
#include "model/program_file.h"
#include "tests/support/hostile_files.h"
#include "vars/random.h"
#include "vars/real6.h"

#ifndef TUVIK_FUZZ_POOL
#error "TUVIK_FUZZ_POOL names the folder of the pool's real files"
#endif

namespace {

namespace fs = std::filesystem;

// Events and waits a run may see before it is stopped as the Stop button
// would: one of each per action in slow mode, also with "frozen" set.
constexpr int kBudget = 600;

class NeverWaitingHost : public tuvik::Host {
 public:
  void showMessage(const std::string&) override {}
  void showError(const std::string&) override {}
  Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void processEvents() override { spend(); }
  void wait(int) override { spend(); }
  void reset() { left_ = kBudget; }

 private:
  void spend() {
    if (--left_ > 0) return;
    tuvik::runState().running = false;
    tuvik::runState().paused = false;
  }
  int left_ = kBudget;
};

std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string encoded(const char* format) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(0xFF2040C0u);
  image.setPixel(1, 1, 0xFFFF0000u);
  QByteArray data;
  {
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
  }
  return data.toStdString();
}

// The pool's files by name; each run starts from exactly these.
struct Pool {
  std::map<std::string, std::string> files;
  std::map<std::string, ino_t> inodes;
};

Pool& pool() {
  static Pool p;
  return p;
}

void writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  struct stat st {};
  if (::lstat(name.c_str(), &st) == 0) pool().inodes[name] = st.st_ino;
}

void makePool() {
  Pool& p = pool();
  auto copy = [&](const char* as, const char* from) {
    std::ifstream in(fs::path(TUVIK_FUZZ_POOL) / from, std::ios::binary);
    p.files[as] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  copy("a.bmp", "images/red-blue-10x6.bmp");
  copy("b.ico", "images/green-red-16.ico");
  copy("c.wmf", "images/blue-rect-40x24.wmf");
  copy("d.emf", "images/red-rect-40x24.emf");
  copy("e.bmp", "images/damaged.bmp");
  copy("f.wmf", "images/damaged.wmf");
  copy("g.emf", "images/damaged.emf");
  copy("s.wav", "sounds/beep-660hz.wav");
  copy("t.mid", "sounds/arpeggio.mid");
  copy("u.mid", "sounds/damaged.mid");
  p.files["h.png"] = encoded("png");
  p.files["i.jpg"] = encoded("jpeg");
  p.files["j.gif"] = bytes({0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1, 0, 1, 0,    0x80, 0, 0,    0xFF, 0xFF,
                            0xFF, 0,    0,    0,    0x21, 0xF9, 4, 1, 0, 0,    0,    0, 0x2C, 0,    0,
                            0,    0,    1,    0,    1,    0,    0, 2, 2, 0x44, 1,    0, 0x3B});
  p.files["k.bmp"] = tuvik::testing::hugeBmp();
  p.files["l.wmf"] = tuvik::testing::hugeWmf(30000, 96);
  p.files["m.wmf"] = tuvik::testing::hugeWmf(30000, 1);
  p.files["v.wav"] = tuvik::testing::waveWithHeader(1, 64, 64);
  p.files["w.wav"] = tuvik::testing::waveWithHeader(22050, 0xFFFFFFF0u, 64);
  p.files["x.wav"] = tuvik::testing::waveWithHeader(22050, 64, 64);
  p.files["q.tvk"] = "VERSION\r\n2\r\n\r\nPROCEDURE\r\n2\r\n\r\n   201\r\n  6031\r\n0\r\na.bmp\r\n\r\n";
  for (int n = 2; n <= 6; ++n) p.files["q.tvk"] += "\r\nPROCEDURE\r\n0\r\n\r\n";
  for (const auto& [name, bytes] : p.files) writeFile(name, bytes);
  // Hostile names: a pipe, a link to an endless device, a sparse giant.
  ::mkfifo("p.bmp", 0600);
  ::symlink("/dev/zero", "z.bmp");
  ::symlink("/dev/zero", "z.wav");
  ::symlink("/dev/zero", "z.tvk");
  {
    const int fd = ::open("y.bmp", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      if (::ftruncate(fd, 300ll * 1024 * 1024) != 0) std::perror("ftruncate");
      ::close(fd);
    }
  }
}

// Puts the pool back as it was: a run may save pictures over its files or
// beside them.
void restorePool() {
  static const std::map<std::string, bool> kept = {{"p.bmp", true}, {"z.bmp", true}, {"z.wav", true},
                                                   {"z.tvk", true}, {"y.bmp", true}, {"r.tvk", true}};
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (!pool().files.count(name) && !kept.count(name)) {
      std::error_code ec;
      fs::remove_all(entry.path(), ec);
    }
  }
  for (const auto& [name, bytes] : pool().files) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || st.st_ino != pool().inodes[name]) {
      ::unlink(name.c_str());
      writeFile(name, bytes);
    }
  }
}

NeverWaitingHost& setup() {
  static NeverWaitingHost* host = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    static int argc = 1;
    static char name[] = "program_run_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    std::string folder = (fs::temp_directory_path() / "tuvik-run-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
      std::perror(folder.c_str());
      std::abort();
    }
    fs::current_path(folder);
    makePool();
    static const std::string remove = folder;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(remove, ec);
    });
    tuvik::fixRandomSeed(7);
    auto* h = new NeverWaitingHost;
    tuvik::setHost(h);
    return h;
  }();
  return *host;
}

}  // namespace

// Runs change the current folder to the pool's; corpus folders, inputs and
// crash files named relative to the starting folder must stay where the
// caller meant them.
// The entry points libFuzzer calls.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> kept;
  static std::vector<char*> args;
  bool prefixed = false;
  for (int i = 0; i < *argc; ++i) {
    const std::string a = (*argv)[i];
    prefixed = prefixed || a.rfind("-artifact_prefix=", 0) == 0;
    kept.push_back(i > 0 && !a.empty() && a[0] != '-' ? fs::absolute(a).string() : a);
  }
  if (!prefixed) kept.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
  for (std::string& a : kept) args.push_back(a.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(kept.size());
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NeverWaitingHost& host = setup();
  restorePool();
  // The program is its own file too, so that it can run itself.
  {
    std::ofstream out("r.tvk", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tuvik::Program program;
  bool loaded = false;
  try {
    loaded = tuvik::loadProgram("r.tvk", program);
  } catch (const tuvik::RunError&) {
  }
  if (!loaded) return 0;
  // The length picks the picture, so both sizes are exercised.
  tuvik::selectPicture(size & 1 ? tuvik::PictureId::Large : tuvik::PictureId::Small);
  tuvik::runState() = tuvik::RunState{};
  tuvik::runState().slow = true;
  host.reset();
  try {
    tuvik::runProgram(program, 1);
  } catch (const tuvik::RunError&) {
  }
  if (tuvik::runState().running) std::abort();
  return 0;
}
