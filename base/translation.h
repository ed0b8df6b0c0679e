#pragma once
// The language of the words a person reads. English is the language the
// texts are written in and needs no catalogue; German, French and Spanish
// come as catalogues compiled into the programs. File contents, variable
// names and numbers never change with the language.

#include <string>

namespace tuvik {

// The languages a child can choose, as two-letter codes, English first.
inline constexpr const char* kLanguageCodes[] = {"en", "de", "fr", "es"};

// Whether `code` is one of kLanguageCodes.
bool isKnownLanguage(const std::string& code);

// Installs the catalogue of `code` (and Qt's own for its buttons and
// dialogs) for every later translation, replacing the one before; "en"
// removes them. False, and nothing changes, for a language without one
// (a catalogue compiled in beside ours counts too: the tests bring their own).
bool useLanguage(const std::string& code);
std::string currentLanguage();

// `text` of `context` in the current language, as UTF-8; the text itself
// when the catalogue has no translation or the language is English.
std::string translated(const char* context, const char* text);
// A text about `n` things, with n in place of its "%n": the catalogue's
// form of `plural` for n (its languages say "one" differently), or in
// English `singular` for 1 and `plural` otherwise.
std::string translatedCount(const char* context, const char* singular, const char* plural, int n);

}  // namespace tuvik
