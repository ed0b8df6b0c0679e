/*
 * Converts between byte strings and Qt's text, and looks up translations for messages and tool
 * tips. A message is translated when asked for, while a tool tip's source text stays on its
 * widget, so that retranslateToolTips can look it up again.
 */
#include "ui/window/text.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "base/translation.h"

namespace tuvik::ui {

QString toQt(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end an error too. One error sends the whole string
  // to Latin-1: a lone byte E9 becomes é, as the valid pair C3 A9 does.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return text;
}

std::string fromQt(const QString& text) { return text.toStdString(); }

// One byte per character while all fit Latin-1, else UTF-8 for the whole text: é gives E9, but é€
// gives C3 A9 E2 82 AC.
std::string fromQtText(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() > 0xFF) return fromQt(text);
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

constexpr const char* kToolTipContext = "tuvikToolTipContext";
constexpr const char* kToolTipText = "tuvikToolTipText";

void applyToolTip(QWidget* widget) {
  const QByteArray context = widget->property(kToolTipContext).toByteArray();
  const QByteArray text = widget->property(kToolTipText).toByteArray();
  widget->setToolTip(translatedText(context.constData(), text.constData()));
}

}  // namespace

QString translatedText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

void setTranslatedToolTip(QWidget* widget, const char* context, const char* text) {
  widget->setProperty(kToolTipContext, QByteArray(context));
  widget->setProperty(kToolTipText, QByteArray(text));
  applyToolTip(widget);
}

void retranslateToolTips(QWidget* root) {
  // The root is handled apart because findChildren returns only its descendants.
  if (root->property(kToolTipText).isValid()) applyToolTip(root);
  for (QWidget* child : root->findChildren<QWidget*>())
    if (child->property(kToolTipText).isValid()) applyToolTip(child);
}

QString translatedMessage(const std::string& text) {
  if (currentLanguage() == "en") return toQt(text);
  constexpr const char* kContext = "Messages";
  const std::optional<MessageParts> parts = messageParts(text);
  if (!parts) return toQt(translated(kContext, text.c_str()));
  // Each value as the box would show it alone, so that the words around it
  // stay readable whatever bytes a name holds.
  std::vector<std::string> shown;
  // A raw E9 becomes C3 A9 here; left as it was, it would make the last toQt read the whole filled
  // message as Latin-1.
  for (const std::string& value : parts->values) shown.push_back(fromQt(toQt(value)));
  // These views point into shown, so they are made only once it has stopped growing.
  const std::vector<std::string_view> values(shown.begin(), shown.end());
  return toQt(fillMessage(translated(kContext, parts->text), values));
}

}  // namespace tuvik::ui
