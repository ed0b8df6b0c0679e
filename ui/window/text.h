#pragma once
// Program texts are byte strings; the widgets speak QString. Valid UTF-8 is
// read as UTF-8 (file names and texts typed on this desktop); any other
// byte string is read as Latin-1 so that no byte is lost on display.

#include <QString>
#include <string>

namespace tuvik::ui {

QString toQt(const std::string& bytes);
std::string fromQt(const QString& text);
// A text typed for a running program (drawn text, a key, a name): one byte
// per character, as the picture and the typed keys read them, when every
// character has such a byte; otherwise UTF-8 so that nothing is lost.
std::string fromQtText(const QString& text);

}  // namespace tuvik::ui
