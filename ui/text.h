#pragma once
// Program texts are byte strings; the widgets speak QString. Valid UTF-8 is
// read as UTF-8 (file names and texts typed on this desktop); any other
// byte string is read as Latin-1 so that no byte is lost on display.

#include <QString>
#include <string>

namespace tuvik::ui {

QString ToQt(const std::string& bytes);
std::string FromQt(const QString& text);

}  // namespace tuvik::ui
