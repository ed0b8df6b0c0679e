/*
 * Keeps one process-wide language state and answers text lookups from it. useLanguage loads the
 * new catalogues first and only then swaps them in, so a failed load leaves the old language
 * working. Lookups ask the program's own catalogue directly and fall back to the English text
 * passed in.
 */
#include "base/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <iterator>
#include <memory>

namespace tuvik {

namespace {

// `own` is null exactly while the language is English; `qt` may be null in other languages too.
struct Installed {
  std::string code = "en";
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
  static Installed state;
  return state;
}

}  // namespace

bool isKnownLanguage(const std::string& code) {
  return std::find(std::begin(kLanguageCodes), std::end(kLanguageCodes), code) != std::end(kLanguageCodes);
}

bool useLanguage(const std::string& code) {
  // The code becomes part of a catalogue name, so path characters are refused.
  if (code.empty() || code.find_first_of("/.") != std::string::npos) return false;
  auto own = std::make_unique<QTranslator>();
  auto qt = std::make_unique<QTranslator>();
  if (code != "en") {
    if (!own->load(QStringLiteral(":/i18n/tuvik_%1.qm").arg(QString::fromStdString(code)))) return false;
    // Yes, No, Cancel and the file dialog; a system without Qt's
    // catalogues keeps those English.
    if (!qt->load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(code)),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qt.reset();
  }
  Installed& state = installed();
  // tuvik-cli has no application object; it asks the catalogue itself.
  const bool application = QCoreApplication::instance() != nullptr;
  // The application holds plain pointers to these translators, so they are taken out before being
  // destroyed.
  if (application && state.own) QCoreApplication::removeTranslator(state.own.get());
  if (application && state.qt) QCoreApplication::removeTranslator(state.qt.get());
  state.own.reset();
  state.qt.reset();
  state.code = code;
  if (code == "en") return true;
  // Qt asks the translator installed last first, so the program's own catalogue goes in after
  // Qt's.
  if (application && qt) QCoreApplication::installTranslator(qt.get());
  if (application) QCoreApplication::installTranslator(own.get());
  // Moving the unique_ptr leaves the translator at its address, so the pointer just installed
  // stays valid.
  state.own = std::move(own);
  state.qt = std::move(qt);
  return true;
}

std::string currentLanguage() { return installed().code; }

std::string translated(const char* context, const char* text) {
  const Installed& state = installed();
  if (!state.own || *text == '\0') return text;
  const QString found = state.own->translate(context, text);
  return found.isEmpty() ? std::string(text) : found.toStdString();
}

std::string translatedCount(const char* context, const char* singular, const char* plural, int n) {
  const Installed& state = installed();
  // The lookup key is `plural` even when n is 1; the catalogue picks the form from n.
  const QString found = state.own ? state.own->translate(context, plural, nullptr, n) : QString();
  std::string text = found.isEmpty() ? std::string(n == 1 ? singular : plural) : found.toStdString();
  const std::string number = std::to_string(n);
  // The search resumes behind the inserted number: for n = 12, "%n files" becomes "12 files" and
  // continues at the space.
  for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
    text.replace(at, 2, number);
  return text;
}

}  // namespace tuvik
