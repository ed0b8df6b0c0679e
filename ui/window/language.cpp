/*
 * Settles the language code to start in: a saved choice wins, and without one the environment
 * decides. Codes from both sources must pass isKnownLanguage; an empty string stands for "none",
 * which systemLanguage finally turns into "en".
 */
#include "ui/window/language.h"

#include <QSettings>

#include "base/translation.h"

namespace tuvik::ui {

namespace {

constexpr const char* kLanguageKey = "language";

// "de_DE.UTF-8" and "de" both mean German; "" when no known language.
std::string knownLanguageOf(const QString& locale) {
  // Each cut keeps what precedes the separator: "de_DE@euro" becomes "de_DE", then "de".
  const std::string code = locale.section(QLatin1Char('.'), 0, 0)
                               .section(QLatin1Char('@'), 0, 0)
                               .section(QLatin1Char('_'), 0, 0)
                               .toLower()
                               .toStdString();
  return isKnownLanguage(code) ? code : std::string();
}

}  // namespace

std::string systemLanguage(const QProcessEnvironment& environment) {
  const QString list = environment.value(QStringLiteral("LANGUAGE"));
  for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const std::string code = knownLanguageOf(entry);
    // Unknown entries are skipped; if none is known, the variables below still decide.
    if (!code.empty()) return code;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = environment.value(QLatin1String(name));
    if (value.isEmpty()) continue;
    const std::string code = knownLanguageOf(value);
    // The first non-empty variable ends the search even when unknown: LC_ALL=C beats LANG=de_DE
    // and gives "en".
    return code.empty() ? "en" : code;
  }
  return "en";
}

std::string savedLanguage(const QSettings& settings) {
  const std::string code = settings.value(kLanguageKey).toString().toStdString();
  // A stored code that is not known counts as no choice.
  return isKnownLanguage(code) ? code : std::string();
}

void saveLanguage(QSettings& settings, const std::string& code) {
  if (code.empty()) {
    // Without the key, savedLanguage returns "" and the system decides again.
    settings.remove(kLanguageKey);
  } else {
    settings.setValue(kLanguageKey, QString::fromStdString(code));
  }
}

std::string startLanguage(const QSettings& settings, const QProcessEnvironment& environment) {
  const std::string saved = savedLanguage(settings);
  return saved.empty() ? systemLanguage(environment) : saved;
}

QString nativeLanguageName(const std::string& code) {
  if (code == "de") return QStringLiteral("Deutsch");
  if (code == "fr") return QStringLiteral("Fran\u00e7ais");
  if (code == "es") return QStringLiteral("Espa\u00f1ol");
  // Any other code lands here too, so a new language needs its own line above.
  return QStringLiteral("English");
}

}  // namespace tuvik::ui
