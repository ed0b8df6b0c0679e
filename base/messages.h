#pragma once
// The texts the core shows in a box or ends a run with, besides the
// arithmetic faults of run_error.h. A text that carries a name or a number
// is a template: "%1" and "%2" stand where they go, and fillMessage() puts
// them in. The core always reports the English message, to the window and
// to tuvik-cli alike; the window finds the template again (messageParts())
// to say it in the child's language with the same name in its place.

#include <QtGlobal>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tuvik {

inline constexpr const char* kProceduresTooDeep =
    QT_TRANSLATE_NOOP("Messages", "Procedures are nested too deep.");
inline constexpr const char* kTooManyPrograms = QT_TRANSLATE_NOOP("Messages", "Too many nested programs.");
inline constexpr const char* kTooManyEnvironments =
    QT_TRANSLATE_NOOP("Messages", "Error: Too many different saved environments.");
inline constexpr const char* kInvalidNumericInput = QT_TRANSLATE_NOOP("Messages", "Invalid numeric input");
// sic: the exact text users know
inline constexpr const char* kErrorReading = QT_TRANSLATE_NOOP("Messages", "Error readin file.");
inline constexpr const char* kUnknownFileType = QT_TRANSLATE_NOOP("Messages", "Unknown file type.");
inline constexpr const char* kBitmapNotValid = QT_TRANSLATE_NOOP("Messages", "Bitmap image is not valid");
inline constexpr const char* kIconNotValid = QT_TRANSLATE_NOOP("Messages", "Icon image is not valid");
inline constexpr const char* kMetafileNotValid = QT_TRANSLATE_NOOP("Messages", "Metafile is not valid");

// Note the two spaces: the exact text users know.
inline constexpr const char* kVariableMissing = QT_TRANSLATE_NOOP("Messages", "variable %1  does not exist.");
inline constexpr const char* kTooManyVariables =
    QT_TRANSLATE_NOOP("Messages", "Cannot create variable %1. Too many variable.");
inline constexpr const char* kNotAnInteger =
    QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value");
inline constexpr const char* kExpressionError =
    QT_TRANSLATE_NOOP("Messages", "Error in expression \"%1\" at position %2.");
inline constexpr const char* kProgramMissing = QT_TRANSLATE_NOOP("Messages", "Cannot find program file: %1");
inline constexpr const char* kImageMissing = QT_TRANSLATE_NOOP("Messages", "Cannot find image file: %1");
inline constexpr const char* kSoundMissing = QT_TRANSLATE_NOOP("Messages", "Cannot find sound file: %1");
inline constexpr const char* kMidiNotValid =
    QT_TRANSLATE_NOOP("Messages", "Cannot play %1: not a valid MIDI file");
inline constexpr const char* kUnknownPictureExtension =
    QT_TRANSLATE_NOOP("Messages", "Unknown picture file extension (.%1)");
inline constexpr const char* kCannotOpenFile = QT_TRANSLATE_NOOP("Messages", "Cannot open file %1");
inline constexpr const char* kCannotCreateFile = QT_TRANSLATE_NOOP("Messages", "Cannot create file %1");

// Every template, so that a message leads back to the one it came from.
inline constexpr const char* kMessageTemplates[] = {
    kVariableMissing,         kTooManyVariables, kNotAnInteger,     kExpressionError,
    kProgramMissing,          kImageMissing,     kSoundMissing,     kMidiNotValid,
    kUnknownPictureExtension, kCannotOpenFile,   kCannotCreateFile,
};

// `text` with each "%1" to "%9" replaced by that value: in one pass, so that
// a value holding "%1" or a template's words stays as it is. A "%" without
// a value of its own stays too.
std::string fillMessage(std::string_view text, std::span<const std::string_view> values);
std::string fillMessage(std::string_view text, std::initializer_list<std::string_view> values);

struct MessageParts {
  const char* text;  // one of kMessageTemplates
  std::vector<std::string> values;
};

// The template that `message` was filled from, and its values; nothing for
// a message of no template (a fixed text, or one that a library wrote).
std::optional<MessageParts> messageParts(std::string_view message);

namespace messages_detail {

// The words of a template before its first value.
constexpr std::string_view lead(std::string_view text) { return text.substr(0, text.find('%')); }

// Each template is words and values in turn: "%1", "%2", ... in that order,
// never two values without words between them. The first value may hold
// anything, its template's words too; a later one never holds the words
// just before it (it is a number).
constexpr bool wellFormed(std::string_view text) {
  char next = '1';
  for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    if (at + 1 >= text.size() || text[at + 1] != next) return false;
    if (at + 2 < text.size() && text[at + 2] == '%') return false;
    ++next;
  }
  return next > '1';
}

// No template's leading words begin another's: a message comes from one
// template at most.
constexpr bool leadsApart() {
  constexpr size_t kCount = std::size(kMessageTemplates);
  for (size_t a = 0; a < kCount; ++a)
    for (size_t b = 0; b < kCount; ++b)
      if (a != b && lead(kMessageTemplates[a]).starts_with(lead(kMessageTemplates[b]))) return false;
  return true;
}

constexpr bool templatesWellFormed() {
  for (const char* t : kMessageTemplates)
    if (!wellFormed(t)) return false;
  return true;
}

static_assert(templatesWellFormed());
static_assert(leadsApart());

}  // namespace messages_detail

}  // namespace tuvik
