/*
 * Joins the caption from its parts: "/tmp/a" with changes gives "Tuvik: Sketchbench - a *", an
 * empty name the bare title.
 */
#include "ui/window/window_caption.h"

#include <QFileInfo>

#include "ui/window/text.h"

namespace tuvik::ui {

QString windowCaption(const std::string& fileName, bool changed) {
  QString caption = QString::fromLatin1(kWindowTitle);
  if (!fileName.empty()) caption += QStringLiteral(" - ") + QFileInfo(toQt(fileName)).fileName();
  if (changed) caption += QStringLiteral(" *");
  return caption;
}

}  // namespace tuvik::ui
