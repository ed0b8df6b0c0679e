#pragma once
// Which language the window speaks: the system's, unless the child chose
// one in the info box; the choice is kept in the settings.

#include <QProcessEnvironment>
#include <QString>
#include <string>

class QSettings;

namespace tuvik::ui {

// The first of LANGUAGE (a list such as "de:en"), LC_ALL, LC_MESSAGES and
// LANG that is set decides, as for any desktop program; a language without a
// catalogue, "C" and "POSIX" mean English. LANGUAGE may list several: the
// first one known is taken.
std::string systemLanguage(const QProcessEnvironment& environment);

// The chosen language, or "" to follow the system.
std::string savedLanguage(const QSettings& settings);
void saveLanguage(QSettings& settings, const std::string& code);

// The language to start in: the saved choice, else the system's.
std::string startLanguage(const QSettings& settings, const QProcessEnvironment& environment);

// Every language's name in that language, for the list that chooses it.
QString nativeLanguageName(const std::string& code);

}  // namespace tuvik::ui
