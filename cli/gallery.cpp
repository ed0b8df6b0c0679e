// tuvik-cli gallery [--timeout S] [--jobs N] [--sheet OUT.png] OUT.html PROGRAM...
// Runs a class's programs side by side, each in its own `tuvik-cli run`
// process in its program's folder, and writes one page that shows every
// program: its picture, its listing and what it said, or why it failed.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/host.h"
#include "cli/app.h"
#include "cli/commands.h"
#include "draw/gui/gui_drawing.h"
#include "listing/listing.h"
#include "model/program.h"
#include "model/program_file.h"
#include "vars/real6.h"

namespace tuvik::cli {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Outcome { Finished, TimedOut, Failed, Unreadable, Crashed };

struct Entry {
  std::string argument;  // the program as named on the command line
  fs::path pictureFile, errorFile;
  pid_t pid = 0;
  Clock::time_point started;
  bool killed = false;
  int exitStatus = -1;  // -1 until it ended; 128 + signal for a signal
  Outcome outcome = Outcome::Finished;
  std::vector<std::string> messages;
  QByteArray png;
  QImage picture;
  bool listed = false;
  std::vector<ListingLine> listing;
};

int usage(const char* problem) {
  if (problem) std::fprintf(stderr, "tuvik-cli gallery: %s\n", problem);
  std::fprintf(stderr,
               "usage: tuvik-cli gallery [--timeout SECONDS] [--jobs N] [--sheet OUT.png] OUT.html "
               "PROGRAM.tvk...\n");
  return 2;
}

std::string escapeHtml(const std::string& text) {
  const QByteArray utf8 = decodeText(text).toUtf8();
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Messages of the program's own run, each without its line end.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

pid_t start(const std::string& self, const Entry& e, const std::string& timeout) {
  std::vector<std::string> args = {self,
                                   "run",
                                   "--timeout",
                                   timeout,
                                   "--report-timeout",
                                   "--in-program-folder",
                                   "--picture",
                                   e.pictureFile.string(),
                                   e.argument};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(e.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    // A gallery is made in silence and without a screen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

class Progress {
 public:
  explicit Progress(size_t total) : total_(total), bar_(isatty(2)) {
    if (bar_) bar("");
  }
  void finished(const Entry& e, const char* word) {
    ++done_;
    if (bar_) {
      bar(e.argument);
      if (done_ == total_) std::fprintf(stderr, "\n");
    } else {
      std::fprintf(stderr, "%zu/%zu %s: %s\n", done_, total_, e.argument.c_str(), word);
    }
    std::fflush(stderr);
  }

 private:
  // Redrawn in place: the bar, the count, the program that just finished.
  void bar(const std::string& last) const {
    constexpr size_t kWidth = 30;
    const size_t filled = done_ * kWidth / total_;
    std::fprintf(stderr, "\r\033[K[%s%s] %zu/%zu %s", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), done_, total_, last.c_str());
    std::fflush(stderr);
  }

  size_t total_, done_ = 0;
  bool bar_;
};

const char* outcomeWord(Outcome o) {
  switch (o) {
    case Outcome::Finished:
      return "finished";
    case Outcome::TimedOut:
      return "stopped by the timeout";
    case Outcome::Failed:
      return "ended by an error";
    case Outcome::Unreadable:
      return "could not be read";
    case Outcome::Crashed:
      return "crashed";
  }
  return "";
}

const char* cssClass(Outcome o) {
  switch (o) {
    case Outcome::Finished:
      return "finished";
    case Outcome::TimedOut:
      return "timeout";
    case Outcome::Failed:
      return "error";
    case Outcome::Unreadable:
      return "unreadable";
    case Outcome::Crashed:
      return "crashed";
  }
  return "";
}

// What the child's status and stderr say about how it ended.
void classify(Entry& e) {
  e.messages.clear();
  bool timedOut = e.killed;
  for (const std::string& line : lines(readAll(e.errorFile))) {
    if (line == kStoppedByTimeout || line == kDoesNotRespond)
      timedOut = true;
    else
      e.messages.push_back(line);
  }
  if (timedOut)
    e.outcome = Outcome::TimedOut;
  else if (e.exitStatus == 0)
    e.outcome = Outcome::Finished;
  else if (e.exitStatus == 1)
    e.outcome = Outcome::Failed;
  else if (e.exitStatus == 2)
    e.outcome = Outcome::Unreadable;
  else
    e.outcome = Outcome::Crashed;
  if (e.outcome == Outcome::Crashed)
    e.messages.push_back(e.exitStatus >= 128 ? "Ended by signal " + std::to_string(e.exitStatus - 128)
                                             : "Exit status " + std::to_string(e.exitStatus));

  const std::string png = readAll(e.pictureFile);
  if (!png.empty()) {
    e.png = QByteArray(png.data(), static_cast<qsizetype>(png.size()));
    e.picture = QImage::fromData(e.png, "PNG");
    if (e.picture.isNull()) e.png.clear();
  }
}

// Reading a program for its listing reports nothing: the run already did.
void list(Entry& e) {
  SilentHost silent;
  Host* previous = setHost(&silent);
  Program program;
  try {
    e.listed = loadProgram(e.argument, program);
  } catch (const RunError&) {
    e.listed = false;
  }
  setHost(previous);
  if (e.listed) e.listing = buildListing(program);
}

std::string shownName(const Entry& e) { return e.argument; }

std::string summary(const std::vector<Entry>& entries, const std::string& timeout) {
  int counts[5] = {};
  for (const Entry& e : entries) ++counts[static_cast<int>(e.outcome)];
  std::string out = std::to_string(entries.size()) + (entries.size() == 1 ? " program" : " programs");
  const struct {
    Outcome o;
    std::string text;
  } parts[] = {{Outcome::Finished, "finished"},
               {Outcome::TimedOut, "still running after " + timeout + " s, stopped"},
               {Outcome::Failed, "ended by an error"},
               {Outcome::Unreadable, "could not be read"},
               {Outcome::Crashed, "crashed"}};
  for (const auto& p : parts) {
    const int n = counts[static_cast<int>(p.o)];
    if (n) out += " \xC2\xB7 " + std::to_string(n) + " " + p.text;
  }
  return out;
}

constexpr const char* kStyle = R"(
:root { --ink: #24303c; --soft: #6b7785; --paper: #f5f2eb; }
* { box-sizing: border-box; }
body { margin: 0; padding: 28px; background: var(--paper); color: var(--ink);
       font: 15px/1.45 system-ui, -apple-system, "Segoe UI", sans-serif; }
header h1 { margin: 0; font-size: 26px; }
header p { margin: 4px 0 24px; color: var(--soft); }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(360px, 1fr)); gap: 22px; }
.card { background: #fff; border-radius: 12px; overflow: hidden;
        box-shadow: 0 1px 3px rgba(0,0,0,.12), 0 4px 14px rgba(0,0,0,.05);
        border-top: 6px solid #43a047; display: flex; flex-direction: column; }
.card.timeout { border-top-color: #fb8c00; }
.card.error, .card.unreadable, .card.crashed { border-top-color: #e53935; }
.head { display: flex; align-items: baseline; justify-content: space-between; gap: 10px; padding: 12px 14px 8px; }
.head h2 { margin: 0; font-size: 17px; word-break: break-all; }
.badge { flex: none; font-size: 12px; font-weight: 600; padding: 2px 9px; border-radius: 999px;
         background: #e8f5e9; color: #2e7d32; }
.timeout .badge { background: #fff3e0; color: #e65100; }
.error .badge, .unreadable .badge, .crashed .badge { background: #ffebee; color: #c62828; }
.picture { margin: 0 14px; border: 1px solid #dfe3e8; background: #fff; }
.picture img { display: block; width: 100%; height: auto; image-rendering: pixelated; }
.nopicture { margin: 0 14px; padding: 40px 10px; text-align: center; color: var(--soft);
             background: repeating-linear-gradient(45deg, #f4f4f4, #f4f4f4 10px, #ececec 10px, #ececec 20px); }
.messages { margin: 10px 14px 0; padding: 8px 10px; border-radius: 6px; background: #fff8e1;
            font: 13px/1.4 ui-monospace, Menlo, Consolas, monospace; white-space: pre-wrap; word-break: break-word; }
.error .messages, .unreadable .messages, .crashed .messages { background: #ffebee; }
details { margin: 10px 14px 14px; }
summary { cursor: pointer; color: var(--soft); }
.listing { margin-top: 6px; font: 13px/1.5 ui-monospace, Menlo, Consolas, monospace; }
.listing div { white-space: pre-wrap; }
.listing .bold { font-weight: 700; }
.listing .italic { font-style: italic; }
.empty { color: var(--soft); font-style: italic; }
@media print { body { background: #fff; padding: 0; } .card { break-inside: avoid; box-shadow: none; border: 1px solid #ccc; } }
)";

std::string pageHtml(const std::vector<Entry>& entries, const std::string& timeout) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Tuvik gallery</title>\n<style>" +
      std::string(kStyle) + "</style>\n</head>\n<body>\n<header>\n<h1>Tuvik gallery</h1>\n<p>" +
      escapeHtml(summary(entries, timeout)) + " \xC2\xB7 " +
      escapeHtml(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString()) +
      "</p>\n</header>\n<main class=\"grid\">\n";
  for (const Entry& e : entries) {
    std::string word = outcomeWord(e.outcome);
    if (e.outcome == Outcome::TimedOut) word = "still running after " + timeout + " s";
    html += "<section class=\"card " + std::string(cssClass(e.outcome)) + "\">\n<div class=\"head\"><h2>" +
            escapeHtml(shownName(e)) + "</h2><span class=\"badge\">" + escapeHtml(word) + "</span></div>\n";
    if (!e.png.isEmpty()) {
      html += "<div class=\"picture\"><img alt=\"picture of " + escapeHtml(shownName(e)) + "\" width=\"" +
              std::to_string(e.picture.width()) + "\" height=\"" + std::to_string(e.picture.height()) +
              "\" src=\"data:image/png;base64," + e.png.toBase64().toStdString() + "\"></div>\n";
    } else {
      html += "<div class=\"nopicture\">no picture</div>\n";
    }
    if (!e.messages.empty()) {
      html += "<div class=\"messages\">";
      for (size_t i = 0; i < e.messages.size(); ++i) html += (i ? "\n" : "") + escapeHtml(e.messages[i]);
      html += "</div>\n";
    }
    if (e.listed) {
      size_t actions = 0;
      for (const ListingLine& line : e.listing) actions += line.indent >= 2;
      html += "<details><summary>Listing (" + std::to_string(actions) +
              (actions == 1 ? " action" : " actions") + ")</summary>\n<div class=\"listing\">";
      if (e.listing.empty()) html += "<div class=\"empty\">The program is empty.</div>";
      for (const ListingLine& line : e.listing) {
        const char* style = line.style == LineStyle::Bold     ? " class=\"bold\""
                            : line.style == LineStyle::Italic ? " class=\"italic\""
                                                              : "";
        // Each tab of the listing is one step of indentation.
        const std::string indent =
            line.indent > 1 ? " style=\"padding-left:" + std::to_string((line.indent - 1) * 2) + "ch\"" : "";
        html += "<div" + std::string(style) + indent + ">" +
                (line.text.empty() ? "&nbsp;" : escapeHtml(line.text)) + "</div>";
      }
      html += "</div>\n</details>\n";
    }
    html += "</section>\n";
  }
  html += "</main>\n</body>\n</html>\n";
  return html;
}

// All pictures in a grid, each with its name underneath.
QImage contactSheet(const std::vector<Entry>& entries) {
  int cellWidth = 385, cellHeight = 245;
  for (const Entry& e : entries) {
    cellWidth = std::max(cellWidth, e.picture.width());
    cellHeight = std::max(cellHeight, e.picture.height());
  }
  constexpr int kGap = 16, kCaption = 40;
  const int count = static_cast<int>(entries.size());
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 1, 6);
  const int rows = (count + columns - 1) / columns;
  QImage sheet(kGap + columns * (cellWidth + kGap), kGap + rows * (cellHeight + kCaption + kGap),
               QImage::Format_RGB32);
  sheet.fill(QColor(0xf5, 0xf2, 0xeb));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(15);
  QFont small = font;
  small.setPixelSize(12);
  for (int i = 0; i < count; ++i) {
    const Entry& e = entries[static_cast<size_t>(i)];
    const int x = kGap + (i % columns) * (cellWidth + kGap);
    const int y = kGap + (i / columns) * (cellHeight + kCaption + kGap);
    const QRect frame(x, y, cellWidth, cellHeight);
    if (!e.picture.isNull()) {
      painter.fillRect(frame, Qt::white);
      painter.drawImage(
          QPoint(x + (cellWidth - e.picture.width()) / 2, y + (cellHeight - e.picture.height()) / 2),
          e.picture);
    } else {
      painter.fillRect(frame, QColor(0xe4, 0xe4, 0xe4));
      painter.setFont(small);
      painter.setPen(QColor(0x6b, 0x77, 0x85));
      painter.drawText(frame, Qt::AlignCenter, "no picture");
    }
    const bool ok = e.outcome == Outcome::Finished;
    painter.setPen(ok ? QColor(0xdf, 0xe3, 0xe8)
                      : QColor(e.outcome == Outcome::TimedOut ? 0xfb8c00 : 0xe53935));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(QColor(0x24, 0x30, 0x3c));
    const QRect nameBox(x, y + cellHeight + 2, cellWidth, 20);
    painter.drawText(nameBox, Qt::AlignHCenter | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(decodeText(shownName(e)), Qt::ElideMiddle, cellWidth));
    if (!ok) {
      painter.setFont(small);
      painter.setPen(QColor(e.outcome == Outcome::TimedOut ? 0xe65100 : 0xc62828));
      painter.drawText(QRect(x, y + cellHeight + 22, cellWidth, 16), Qt::AlignHCenter | Qt::AlignVCenter,
                       outcomeWord(e.outcome));
    }
  }
  return sheet;
}

bool writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int runGallery(int argc, char** argv) {
  std::string timeout = "10";
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string sheet, page;
  std::vector<Entry> entries;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    char* end = nullptr;
    if (a == "--timeout") {
      if (!hasValue) return usage("--timeout wants a number of seconds");
      timeout = argv[++i];
      const double seconds = std::strtod(timeout.c_str(), &end);
      if (timeout.empty() || *end || !(seconds > 0) || seconds > 1e7)
        return usage("--timeout wants a number of seconds");
    } else if (a == "--jobs") {
      if (!hasValue) return usage("--jobs wants a number from 1 to 256");
      const long n = std::strtol(argv[++i], &end, 10);
      if (*end || n < 1 || n > 256) return usage("--jobs wants a number from 1 to 256");
      jobs = static_cast<unsigned>(n);
    } else if (a == "--sheet") {
      if (!hasValue || !*argv[i + 1]) return usage("--sheet wants a file name");
      sheet = argv[++i];
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return usage(("unknown option " + a).c_str());
    } else if (page.empty()) {
      page = a;
    } else {
      entries.emplace_back().argument = a;
    }
  }
  if (page.empty()) return usage("no page to write");
  if (entries.empty()) return usage("no program files");

  // The contact sheet's captions need fonts from the start.
  const LazyHeadlessApplication app;
  needGuiApplication();
  std::error_code error;
  const std::string self = fs::read_symlink("/proc/self/exe", error).string();
  if (error) return usage("cannot find its own program file");
  std::string pattern = (fs::temp_directory_path() / "tuvik-gallery-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "tuvik-cli gallery: cannot make a temporary folder\n");
    return 1;
  }
  const fs::path work = pattern;
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].pictureFile = work / (std::to_string(i) + ".png");
    entries[i].errorFile = work / (std::to_string(i) + ".err");
  }

  // A program that never lets the timeout in is ended by its own runner a
  // few seconds later; this is the last resort beyond that.
  const auto hardLimit = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(std::strtod(timeout.c_str(), nullptr) + 15));
  Progress progress(entries.size());
  size_t next = 0, running = 0, finished = 0;
  while (finished < entries.size()) {
    while (running < jobs && next < entries.size()) {
      Entry& e = entries[next++];
      e.started = Clock::now();
      e.pid = start(self, e, timeout);
      if (e.pid < 0) {
        e.exitStatus = 127;
        classify(e);
        ++finished;
        progress.finished(e, outcomeWord(e.outcome));
      } else {
        ++running;
      }
    }
    int status = 0;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid <= 0) {
      for (Entry& e : entries) {
        if (e.pid > 0 && e.exitStatus < 0 && !e.killed && Clock::now() - e.started > hardLimit) {
          kill(e.pid, SIGKILL);
          e.killed = true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    for (Entry& e : entries) {
      if (e.pid != pid || e.exitStatus >= 0) continue;
      e.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      classify(e);
      --running;
      ++finished;
      progress.finished(e, outcomeWord(e.outcome));
    }
  }

  for (Entry& e : entries) list(e);
  fs::remove_all(work, error);

  int result = 0;
  if (!writeFile(page, pageHtml(entries, timeout))) {
    std::fprintf(stderr, "tuvik-cli gallery: cannot write %s\n", page.c_str());
    result = 1;
  }
  if (!sheet.empty() && !contactSheet(entries).save(QString::fromLocal8Bit(sheet.c_str()), "PNG")) {
    std::fprintf(stderr, "tuvik-cli gallery: cannot write %s\n", sheet.c_str());
    result = 1;
  }
  return result;
}

}  // namespace tuvik::cli

// tuvik-cli opens the gallery from the GUI library, which its pictures need.
extern "C" int tuvikGallery(int argc, char** argv);
extern "C" int tuvikGallery(int argc, char** argv) { return tuvik::cli::runGallery(argc, argv); }
