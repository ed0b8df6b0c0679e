#include "ui/text.h"

#include <QStringDecoder>

namespace tuvik::ui {

QString ToQt(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return text;
}

std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace tuvik::ui
