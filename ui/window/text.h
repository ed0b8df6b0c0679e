#pragma once
// Program texts are byte strings; the widgets speak QString. Valid UTF-8 is
// read as UTF-8 (file names and texts typed on this desktop); any other
// byte string is read as Latin-1 so that no byte is lost on display.

#include <QString>
#include <string>

class QWidget;

namespace tuvik::ui {

QString toQt(const std::string& bytes);
std::string fromQt(const QString& text);
// A text typed for a running program (drawn text, a key, a name): one byte
// per character, as the picture and the typed keys read them, when every
// character has such a byte; otherwise UTF-8 so that nothing is lost.
std::string fromQtText(const QString& text);

// A message of the core or the window for a box, in the current language:
// its template's words in the language with the same names and numbers in
// their places, or the whole text as the catalogue has it; English when
// the catalogue has neither.
QString translatedMessage(const std::string& text);

// `text` of `context` (a table's context, such as "CommandHint") in the
// current language.
QString translatedText(const char* context, const char* text);
// Gives `widget` the tooltip `text` of `context` and remembers both, so that
// retranslateToolTips() can give it again in another language.
void setTranslatedToolTip(QWidget* widget, const char* context, const char* text);
// Every remembered tooltip of `root` and its children, in the current language.
void retranslateToolTips(QWidget* root);

}  // namespace tuvik::ui
