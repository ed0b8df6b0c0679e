#include "model/program_file.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "base/host.h"
#include "base/messages.h"
#include "base/safe_file.h"
#include "base/sealed_run.h"
#include "model/command_table.h"
#include "vars/expression.h"
#include "vars/real6.h"

namespace tuvik {

namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z ends a text file
constexpr size_t kIntegerChars = 32;
constexpr size_t kNumberChars = 64;
constexpr Extended kNotRead = -1234;
// Six procedures of 28 actions with long values take a few hundred KB; a
// larger file is damaged or hostile and is not read into memory at all.
constexpr int64_t kMaxProgramFileBytes = 16 * 1024 * 1024;

[[noreturn]] void raiseOsError(int error) { throw RunError(std::strerror(error)); }

// Reads a program file the way a classic text file is read: lines end at CR,
// numbers skip every control character and blank in front of them, and
// reading past the end gives 0 and empty lines rather than an error.
class TextReader {
 public:
  explicit TextReader(std::string text) : text_(std::move(text)) {
    if (const size_t stop = text_.find(kEndOfFile); stop != std::string::npos) text_.resize(stop);
  }

  // Everything up to the next CR; stays before it.
  std::string readLine() {
    const size_t cr = text_.find('\r', pos_);
    const size_t end = cr == std::string::npos ? text_.size() : cr;
    std::string line = text_.substr(pos_, end - pos_);
    pos_ = end;
    return line;
  }

  // Past the next CR and, when it follows, one LF.
  void skipLine() {
    const size_t cr = text_.find('\r', pos_);
    if (cr == std::string::npos) {
      pos_ = text_.size();
      return;
    }
    pos_ = cr + 1;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }

  void readChar() {
    if (pos_ < text_.size()) ++pos_;
  }

  int32_t readInteger() {
    const std::optional<std::string> token = readToken(kIntegerChars);
    return token ? parseInteger(*token) : 0;
  }

  Real6 readNumber() {
    const std::optional<std::string> token = readToken(kNumberChars);
    return token ? parseNumber(*token) : Real6();
  }

 private:
  static bool isSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }

  // The next run of characters above code 32, at most `limit` of them;
  // nothing when only separators are left.
  std::optional<std::string> readToken(size_t limit) {
    while (pos_ < text_.size() && isSeparator(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t start = pos_;
    while (pos_ < text_.size() && pos_ - start < limit && !isSeparator(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // A signed decimal integer, or hexadecimal after "$"; must fit 32 bits
  // (hexadecimal may use all 32 bits, so "$FFFFFFFF" is -1).
  static int32_t parseInteger(const std::string& s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const bool hex = i < s.size() && s[i] == '$';
    if (hex) ++i;
    if (i >= s.size()) throw RunError(kInvalidNumericInput);
    uint64_t value = 0;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (hex && c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (hex && c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        throw RunError(kInvalidNumericInput);
      }
      value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
      if (value > 0xFFFFFFFFull) throw RunError(kInvalidNumericInput);
    }
    if (hex) {
      const auto bits = static_cast<int32_t>(static_cast<uint32_t>(value));
      return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(bits)) : bits;
    }
    if (value > (negative ? 2147483648ull : 2147483647ull)) throw RunError(kInvalidNumericInput);
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
  }

  // A decimal number: sign, digits with an optional point, optional
  // exponent. Nothing else (no hexadecimal, no "inf"), whatever the locale.
  static Real6 parseNumber(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
      ++i;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) throw RunError(kInvalidNumericInput);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      size_t expDigits = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
      if (expDigits == 0) throw RunError(kInvalidNumericInput);
    }
    if (i != s.size()) throw RunError(kInvalidNumericInput);
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    const Extended v = strtold_l(s.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(v)) throw RunError(kInvalidNumericInput);
    return Real6::from(v);
  }

  std::string text_;
  size_t pos_ = 0;
};

// Everything up to and including the last "\" or ":" is the folder part.
std::string withoutFolder(const std::string& name) {
  const size_t cut = name.find_last_of("\\:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

void readActionValues(TextReader& in, Action& action) {
  setDefaultValues(action);
  if (!isValuedCommand(action.code)) return;
  action.absolute = in.readInteger();
  in.skipLine();
  action.value1 = in.readLine();
  in.skipLine();
  action.value2 = in.readLine();
  in.skipLine();
}

// Codes that only version-1 files hold; the reader turns each into the
// command that replaced it.
namespace v1 {
enum OldCode : int32_t {
  SaveDefaultEnvironment = 5001,
  RestoreDefaultEnvironment = 5002,
  ChangeSize = 5012,
  ChangeAngle = 5013,
  MoveToPlace = 5021,
  LineToPlace = 5022,
  LoadImage = 5031,
  Text = 5041,
};
}  // namespace v1

// The rest of a version-1 action line; some old codes become new ones.
void readLegacyValues(TextReader& in, Action& action) {
  Real6 first = Real6::from(kNotRead);
  Real6 second = Real6::from(kNotRead);
  setDefaultValues(action);
  auto blankThenRest = [&] {
    in.readChar();
    action.value1 = in.readLine();
  };
  switch (action.code) {
    case v1::SaveDefaultEnvironment:
    case v1::RestoreDefaultEnvironment:
      action.code =
          action.code == v1::SaveDefaultEnvironment ? cmd::SaveEnvironment : cmd::RestoreEnvironment;
      action.value1 = "default";
      break;
    case cmd::SaveEnvironment:
    case cmd::RestoreEnvironment:
    case cmd::PlaySound:
    case cmd::ExecuteProgramFile:
    case cmd::SaveImage:
      blankThenRest();
      break;
    case cmd::ChangeColor:
    case cmd::ChangeLineWidth:
    case cmd::CheckColor:
    case cmd::RepeatTimes:
    case cmd::Sleep:
      first = in.readNumber();
      break;
    case v1::ChangeSize:
    case v1::ChangeAngle:
      action.code = action.code == v1::ChangeSize ? cmd::ChangeSize : cmd::ChangeAngle;
      first = in.readNumber();
      action.absolute = 0;
      break;
    case v1::MoveToPlace:
    case v1::LineToPlace:
      action.code = action.code == v1::MoveToPlace ? cmd::MoveToPlace : cmd::LineToPlace;
      first = in.readNumber();
      second = in.readNumber();
      action.absolute = 0;
      break;
    case v1::LoadImage:
    case v1::Text:
      action.code = action.code == v1::LoadImage ? cmd::LoadImage : cmd::Text;
      blankThenRest();
      action.absolute = 0;
      break;
    case cmd::ChangeSize:
    case cmd::ChangeAngle:
      action.absolute = in.readInteger();
      first = in.readNumber();
      break;
    case cmd::MoveToPlace:
    case cmd::LineToPlace:
      action.absolute = in.readInteger();
      first = in.readNumber();
      second = in.readNumber();
      break;
    case cmd::CheckKey:
    case cmd::LoadImage:
    case cmd::Text:
    case cmd::RotatedText:
      in.readChar();
      action.absolute = in.readInteger();
      blankThenRest();
      break;
    default:
      break;
  }
  if (action.code == cmd::LoadImage || action.code == cmd::ExecuteProgramFile)
    action.value1 = withoutFolder(action.value1);
  // Values are evaluated when they run, and the evaluator reads no exponent.
  if (first.value() != kNotRead) action.value1 = numberTextReadingBack(first);
  if (second.value() != kNotRead) action.value2 = numberTextReadingBack(second);
}

bool isExistingFile(const std::string& fileName) {
  std::error_code ec;
  return !fileName.empty() && std::filesystem::is_regular_file(fileName, ec);
}

void writeLine(std::string& out, const std::string& line) {
  out += line;
  out += "\r\n";
}

}  // namespace

bool loadProgram(const std::string& fileName, Program& program) {
  if (!mayReadFile(fileName) || !isExistingFile(fileName)) {
    host().showMessage(fillMessage(kProgramMissing, {fileName}));
    return false;
  }
  std::string text;
  if (const int error = readFileBounded(fileName, kMaxProgramFileBytes, text)) {
    if (error == EFBIG) {
      host().showMessage(kErrorReading);
      return false;
    }
    if (error == EINVAL) {  // replaced by a pipe or a device since the check
      host().showMessage(fillMessage(kProgramMissing, {fileName}));
      return false;
    }
    raiseOsError(error);
  }
  TextReader in(std::move(text));
  const std::string header = in.readLine();
  in.skipLine();
  const int32_t version = in.readInteger();
  in.skipLine();
  if (header != "VERSION" || (version != 1 && version != 2)) {
    host().showMessage(kUnknownFileType);
    return false;
  }
  for (Procedure& proc : program.procedures) {
    in.skipLine();
    const std::string title = in.readLine();
    in.skipLine();
    if (title != "PROCEDURE") {
      host().showMessage(kErrorReading);
      return false;
    }
    const int32_t count = in.readInteger();
    // A count the record cannot hold means the file is damaged.
    if (count < 0 || count > kMaxActions) {
      host().showMessage(kErrorReading);
      return false;
    }
    proc.actionCount = count;
    in.skipLine();
    in.skipLine();
    for (int i = 1; i <= count; ++i) {
      Action& action = proc.action(i);
      action.code = in.readInteger();
      if (version == 2) {
        in.skipLine();
        readActionValues(in, action);
      } else {
        readLegacyValues(in, action);
        in.skipLine();
      }
    }
  }
  return true;
}

bool loadProgramKeeping(const std::string& fileName, Program& program) {
  Program scratch = program;
  if (!loadProgram(fileName, scratch)) return false;
  program = std::move(scratch);
  return true;
}

std::string programFileText(const Program& program) {
  std::string out;
  writeLine(out, "VERSION");
  writeLine(out, "2");
  for (const Procedure& proc : program.procedures) {
    const int count = std::clamp(proc.actionCount, 0, kMaxActions);
    writeLine(out, "");
    writeLine(out, "PROCEDURE");
    writeLine(out, std::to_string(count));
    writeLine(out, "");
    for (int i = 1; i <= count; ++i) {
      const Action& action = proc.action(i);
      char code[16];
      std::snprintf(code, sizeof code, "%6d", static_cast<int>(action.code));
      writeLine(out, code);
      if (isValuedCommand(action.code)) {
        writeLine(out, std::to_string(action.absolute));
        writeLine(out, action.value1);
        writeLine(out, action.value2);
      }
    }
  }
  return out;
}

void saveProgram(const std::string& fileName, const Program& program) {
  namespace fs = std::filesystem;
  const std::string text = programFileText(program);
  std::error_code ec;
  fs::path target(fileName);
  // Replace the file a link points at, not the link.
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  const int error = replaceFileSafely(target.string(),
                                      [&text](int fd) { return writeFully(fd, text.data(), text.size()); });
  if (error) raiseOsError(error);
}

}  // namespace tuvik
