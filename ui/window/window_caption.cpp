#include "ui/window_caption.h"

#include <QFileInfo>

#include "ui/text.h"

namespace tuvik::ui {

QString windowCaption(const std::string& fileName, bool changed) {
  QString caption = QString::fromLatin1(kWindowTitle);
  if (!fileName.empty()) caption += QStringLiteral(" - ") + QFileInfo(toQt(fileName)).fileName();
  if (changed) caption += QStringLiteral(" *");
  return caption;
}

}  // namespace tuvik::ui
