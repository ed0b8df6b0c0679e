/*
 * Converts between byte strings and QString, picking the encoding by content.
 */
#include "ui/window/text.h"

#include <QStringDecoder>

namespace tuvik::ui {

QString toQt(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end count as an error instead of being held for more
  // input.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return text;
}

std::string fromQt(const QString& text) { return text.toStdString(); }

std::string fromQtText(const QString& text) {
  // One character above 0xFF switches the whole text: "é" gives one byte, "é€" five.
  for (const QChar c : text)
    if (c.unicode() > 0xFF) return fromQt(text);
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace tuvik::ui
