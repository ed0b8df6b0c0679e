#include "ui/dialogs/guide_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "base/translation.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "model/program_file.h"
#include "ui/dialogs/error_pages.h"
#include "ui/dialogs/guide_text.h"
#include "ui/palette/icons.h"
#include "ui/palette/palette_layout.h"
#include "ui/window/text.h"

namespace tuvik::ui {

namespace {

constexpr int kCodeRole = Qt::UserRole;
// On a message's page: its place in errorPages(), plus one.
constexpr int kErrorPageRole = Qt::UserRole + 1;
const QColor kStripGray(128, 128, 128);

// The palette's three groups lie left of its separators at 100 and 212.
int paletteGroup(int left) { return left < 100 ? 0 : left < 212 ? 1 : 2; }

// The example in the current language where the build made one (those
// that write words), else the one example.
QString exampleResource(int code, const char* suffix) {
  const QString language = QString::fromStdString(currentLanguage());
  QString translated = QStringLiteral(":/guide/%1/%2.%3").arg(language).arg(code).arg(QLatin1String(suffix));
  if (language != QLatin1String("en") && QFile::exists(translated)) return translated;
  return QStringLiteral(":/guide/%1.%2").arg(code).arg(QLatin1String(suffix));
}

QString commandName(int code) {
  const CommandInfo* info = findCommand(code);
  return info != nullptr ? translatedText("CommandHint", info->hint) : QString();
}

QString pagesOf(int code) {
  const CommandInfo* info = findCommand(code);
  QStringList pages;
  const uint8_t bits[] = {PageEasy, PageNormal, PageAdvanced};
  for (size_t i = 0; i < 3; ++i)
    if (info != nullptr && (info->pages() & bits[i]) != 0)
      pages << translatedText("PalettePage", kPageTitles[i]);
  return pages.join(QStringLiteral(", "));
}

// The 22 x 22 face of a command icon, for the list.
QIcon listIcon(int code) {
  const QPixmap& icon = commandIcon(code);
  const qreal density = icon.devicePixelRatio();
  const QRectF face(kCommandIconOpaqueRect);
  QPixmap part = icon.copy(QRectF(face.topLeft() * density, face.size() * density).toRect());
  part.setDevicePixelRatio(density);
  return QIcon(part);
}

// A procedure drawn as the editor draws its strip: icons in 24-pixel cells
// on grey, in a black frame.
QImage stripPicture(const Procedure& proc) {
  const qreal density = commandIcon(cmd::Move).devicePixelRatio();
  const QSize size(2 + 24 * proc.actionCount, 26);
  QImage image((QSizeF(size) * density).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(density);
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  painter.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2), kStripGray);
  for (int i = 1; i <= proc.actionCount; ++i)
    painter.drawPixmap(1 + 24 * (i - 1), 1, commandIcon(proc.action(i).code));
  return image;
}

// The example program kept beside its picture; read through a file of its
// own because the program reader reads files.
bool loadExampleProgram(int code, Program& program) {
  QFile resource(exampleResource(code, "tvk"));
  if (!resource.open(QIODevice::ReadOnly)) return false;
  QTemporaryDir dir;
  if (!dir.isValid()) return false;
  const QString path = dir.filePath(QStringLiteral("example.tvk"));
  QFile copy(path);
  if (!copy.open(QIODevice::WriteOnly) || copy.write(resource.readAll()) < 0) return false;
  copy.close();
  try {
    return loadProgram(QFile::encodeName(path).toStdString(), program);
  } catch (...) {
    return false;
  }
}

QString escaped(const char* context, const char* text) {
  return translatedText(context, text).toHtmlEscaped();
}

// The guide's words in the current language.
QString guideWords(const char* text) { return translatedText("GuideText", text); }
QString startWords(const char* text) { return translatedText("GuideStart", text); }

// The program's English listing, without its empty procedures, so that the
// values of the example can be read.
QString listingHtml(const Program& program) {
  QString html;
  bool keep = false;
  for (const ListingLine& line : buildListing(program)) {
    const QString text = toQt(line.text);
    for (int n = 1; n <= kProcedureCount; ++n)
      if (line.indent == 1 && text == toQt(procedureHeading(n))) keep = program.procedure(n).actionCount > 0;
    if (!keep || text.isEmpty()) continue;
    QString shown = text.toHtmlEscaped();
    if (line.style == LineStyle::Bold) shown = QStringLiteral("<b>%1</b>").arg(shown);
    if (line.style == LineStyle::Italic) shown = QStringLiteral("<i>%1</i>").arg(shown);
    html += QString(4 * std::max(0, line.indent - 1), QChar(0xA0)) + shown + QStringLiteral("<br>");
  }
  return html;
}

}  // namespace

const std::vector<GuideGroup>& guideGroups() {
  static const std::vector<GuideGroup> groups = [] {
    std::vector<GuideGroup> result;
    QSet<int> listed;
    for (int page = 0; page < 3; ++page) {
      std::vector<PaletteCell> cells(paletteCells(page).begin(), paletteCells(page).end());
      // Group by group, each top to bottom and left to right, as a child
      // reads the page.
      std::stable_sort(cells.begin(), cells.end(), [](const PaletteCell& a, const PaletteCell& b) {
        return std::tuple(paletteGroup(a.left), a.top, a.left) <
               std::tuple(paletteGroup(b.left), b.top, b.left);
      });
      GuideGroup group{kPageTitles[static_cast<size_t>(page)], {}};
      for (const PaletteCell& cell : cells) {
        if (listed.contains(cell.code)) continue;
        listed.insert(cell.code);
        group.codes.push_back(cell.code);
      }
      result.push_back(std::move(group));
    }
    return result;
  }();
  return groups;
}

QImage guideExamplePicture(int code) { return QImage(exampleResource(code, "png")); }

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("GuideWindow");
  resize(780, 540);

  search_ = new QLineEdit(this);
  search_->setObjectName("GuideSearch");
  search_->setClearButtonEnabled(true);
  noMatch_ = new QLabel(this);
  noMatch_->setObjectName("GuideNoMatch");
  noMatch_->setWordWrap(true);
  noMatch_->hide();

  list_ = new QTreeWidget(this);
  list_->setObjectName("GuideList");
  list_->setHeaderHidden(true);
  list_->setIconSize(QSize(22, 22));
  list_->setRootIsDecorated(false);
  list_->setIndentation(8);
  startItem_ = new QTreeWidgetItem(list_);
  startItem_->setData(0, kCodeRole, 0);
  QFont bold = list_->font();
  bold.setBold(true);
  startItem_->setFont(0, bold);
  for (const GuideGroup& group : guideGroups()) {
    auto* heading = new QTreeWidgetItem(list_);
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setFont(0, bold);
    heading->setData(0, kCodeRole, -1);
    for (int code : group.codes) {
      auto* item = new QTreeWidgetItem(heading);
      item->setIcon(0, listIcon(code));
      item->setData(0, kCodeRole, code);
      commandItems_.push_back(item);
      commandHeadings_.push_back(heading);
    }
  }
  auto* troubles = new QTreeWidgetItem(
      list_, QStringList(QCoreApplication::translate("GuideWindow", "When something goes wrong")));
  troubles->setFlags(Qt::ItemIsEnabled);
  troubles->setFont(0, bold);
  troubles->setData(0, kCodeRole, -1);
  for (size_t i = 0; i < errorPages().size(); ++i) {
    auto* item =
        new QTreeWidgetItem(troubles, QStringList(qApp->translate("ErrorPages", errorPages()[i].title)));
    item->setData(0, kCodeRole, -1);
    item->setData(0, kErrorPageRole, static_cast<int>(i) + 1);
  }
  list_->expandAll();

  page_ = new QTextBrowser(this);
  page_->setObjectName("GuidePage");
  page_->setOpenLinks(false);
  QFont pageFont = page_->font();
  pageFont.setPointSize(11);
  page_->setFont(pageFont);

  auto* left = new QVBoxLayout;
  left->addWidget(search_);
  left->addWidget(noMatch_);
  left->addWidget(list_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 0);
  layout->addWidget(page_, 1);
  list_->setFixedWidth(240);
  search_->setFixedWidth(240);
  noMatch_->setFixedWidth(240);

  connect(search_, &QLineEdit::textChanged, this, &GuideWindow::applyFilter);
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    const QList<int> codes = listedCodes();
    if (!codes.isEmpty()) showCommand(codes.first());
  });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item == nullptr) return;
    if (const int page = item->data(0, kErrorPageRole).toInt(); page > 0) {
      showErrorPage(static_cast<size_t>(page - 1), QString());
      return;
    }
    const int code = item->data(0, kCodeRole).toInt();
    if (code == 0 && current_ != 0) showStart();
    if (code > 0 && code != current_) showCommand(code);
  });
  // The caret that lets keys (and a screen reader) walk the page's lines
  // comes only with the keys: a click shows the page as it always has.
  page_->installEventFilter(this);
  current_ = -1;
  retranslateUi();
}

bool GuideWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      page_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    else if (reason == Qt::MouseFocusReason)
      page_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  }
  return QWidget::eventFilter(watched, event);
}

void GuideWindow::describeSearch() {
  // A screen reader hears of a search that finds nothing where the keys are.
  search_->setAccessibleDescription(
      noMatch_->isVisibleTo(this)
          ? noMatch_->text()
          : QCoreApplication::translate(
                "GuideWindow", "Type a word to find the commands that have it; Tab goes on to the list"));
}

void GuideWindow::retranslateUi() {
  search_->setPlaceholderText(QCoreApplication::translate("GuideWindow", "Search"));
  // A screen reader names the three parts Tab goes through.
  search_->setAccessibleName(search_->placeholderText());
  list_->setAccessibleName(QCoreApplication::translate("GuideWindow", "Commands and pages"));
  list_->setAccessibleDescription(QCoreApplication::translate(
      "GuideWindow", "Up and Down go from page to page; the page beside shows the one you are on"));
  page_->setAccessibleName(QCoreApplication::translate("GuideWindow", "Guide page"));
  page_->setAccessibleDescription(QCoreApplication::translate(
      "GuideWindow", "The arrow keys read the page line by line; Esc puts the guide away"));
  startItem_->setText(0, startWords(kGettingStartedTitle));
  const std::vector<GuideGroup>& groups = guideGroups();
  for (int i = 1; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* heading = list_->topLevelItem(i);
    if (static_cast<size_t>(i - 1) >= groups.size()) {
      // The last heading holds the pages about run messages, not commands.
      heading->setText(0, QCoreApplication::translate("GuideWindow", "When something goes wrong"));
      for (int j = 0; j < heading->childCount(); ++j) {
        const int page = heading->child(j)->data(0, kErrorPageRole).toInt();
        if (page > 0)
          heading->child(j)->setText(
              0, translatedText("ErrorPages", errorPages()[static_cast<size_t>(page - 1)].title));
      }
      continue;
    }
    heading->setText(0, translatedText("PalettePage", groups[static_cast<size_t>(i - 1)].page));
    for (int j = 0; j < heading->childCount(); ++j)
      heading->child(j)->setText(0, commandName(heading->child(j)->data(0, kCodeRole).toInt()));
  }
  if (current_ > 0) {
    showCommand(current_);
  } else if (!messagePage_.isEmpty()) {
    showErrorPage(messagePageIndex_, pageMessage_);
  } else {
    showStart();
  }
  applyFilter(search_->text());
}

void GuideWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslateUi();
}

void GuideWindow::keyPressEvent(QKeyEvent* event) {
  // Esc puts the guide away, as it does with any help window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void GuideWindow::showStart() {
  current_ = 0;
  messagePage_.clear();
  QTextDocument* document = page_->document();
  document->addResource(QTextDocument::ImageResource, QUrl("guide:turtle"), infoPicture().toImage());
  QString html = QStringLiteral(
                     "<table cellspacing=0 cellpadding=0><tr><td><img src=\"guide:turtle\"></td>"
                     "<td valign=middle><span style=\"font-size:20pt; font-weight:bold\">&nbsp;%1"
                     "</span></td></tr></table>")
                     .arg(startWords(kGettingStartedTitle));
  for (const GuideSection& section : gettingStarted())
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(escaped("GuideStart", section.title), escaped("GuideStart", section.words));
  page_->setHtml(html);
  setWindowTitle(QCoreApplication::translate("GuideWindow", "Tuvik: Guide"));
  select(0);
}

void GuideWindow::showCommand(int code) {
  const GuideText* text = findGuideText(code);
  if (text == nullptr || findCommand(code) == nullptr) {
    showStart();
    return;
  }
  current_ = code;
  messagePage_.clear();
  page_->setHtml(entryHtml(code));
  // The entry's name in the title, for the task bar.
  setWindowTitle(QCoreApplication::translate("GuideWindow", "Tuvik: Guide - %1").arg(commandName(code)));
  select(code);
}

QString GuideWindow::entryHtml(int code) {
  const GuideText* text = findGuideText(code);
  QTextDocument* document = page_->document();
  document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("guide:icon")),
                        commandIcon(code).toImage());
  document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("guide:example")),
                        guideExamplePicture(code));
  QString html = QStringLiteral(
                     "<table cellspacing=0 cellpadding=0><tr><td><img src=\"guide:icon\"></td>"
                     "<td valign=middle><span style=\"font-size:20pt; font-weight:bold\">&nbsp;%1"
                     "</span></td></tr></table>")
                     .arg(commandName(code).toHtmlEscaped());
  html += QStringLiteral("<p style=\"font-size:14pt\">%1</p>").arg(escaped("GuideText", text->words));
  html += *text->values != '\0'
              ? QStringLiteral("<p><b>%1</b> %2</p>")
                    .arg(QCoreApplication::translate("GuideWindow", "Values:"),
                         escaped("GuideText", text->values))
              : QStringLiteral("<p><b>%1</b> %2</p>")
                    .arg(QCoreApplication::translate("GuideWindow", "Values:"),
                         QCoreApplication::translate("GuideWindow", "none. Just drop it on a strip."));
  html += QStringLiteral("<p><b>%1</b> %2</p>")
              .arg(QCoreApplication::translate("GuideWindow", "Palette pages:"), pagesOf(code));
  html += QStringLiteral(
              "<p><b>%1</b></p>"
              "<table border=1 cellspacing=0 cellpadding=0><tr><td><img src=\"guide:example\"></td>"
              "</tr></table>")
              .arg(QCoreApplication::translate("GuideWindow", "Example:"));
  Program program;
  if (loadExampleProgram(code, program)) {
    html += QStringLiteral("<p><b>%1</b></p><table cellspacing=4>")
                .arg(QCoreApplication::translate("GuideWindow", "The program that drew it:"));
    for (int n = 1; n <= kProcedureCount; ++n) {
      const Procedure& proc = program.procedure(n);
      if (proc.actionCount == 0) continue;
      const QString name = QStringLiteral("guide:proc%1").arg(n);
      document->addResource(QTextDocument::ImageResource, QUrl(name), stripPicture(proc));
      html += QStringLiteral("<tr><td valign=middle>%1</td><td><img src=\"%2\"></td></tr>")
                  .arg(QCoreApplication::translate("GuideWindow", "Proc %1").arg(n), name);
    }
    html += QStringLiteral("</table><p style=\"color:#404040\">%1</p>").arg(listingHtml(program));
  }
  return html;
}

bool GuideWindow::showMessageHelp(const QString& message) {
  const ErrorPage* page = findErrorPage(message.toStdString());
  if (page == nullptr) return false;
  showErrorPage(static_cast<size_t>(page - errorPages().data()), message);
  return true;
}

void GuideWindow::showErrorPage(size_t index, const QString& message) {
  const ErrorPage& page = errorPages()[index];
  current_ = 0;
  messagePage_ = QString::fromLatin1(page.key);
  messagePageIndex_ = index;
  pageMessage_ = message;
  const QString title = qApp->translate("ErrorPages", page.title);
  QString html = QStringLiteral("<p><span style=\"font-size:20pt; font-weight:bold\">%1</span></p>")
                     .arg(title.toHtmlEscaped());
  // The box's own words, so the child sees this page is about them; the
  // message comes in English, as the page is found by it.
  if (!message.isEmpty())
    html += QStringLiteral("<p style=\"font-size:14pt; color:#a00000; white-space:pre-wrap\">%1</p>")
                .arg(translatedMessage(message.toStdString()).toHtmlEscaped());
  html += QStringLiteral("<h3>%1</h3><p style=\"font-size:14pt\">%2</p>")
              .arg(QCoreApplication::translate("GuideWindow", "What happened").toHtmlEscaped(),
                   qApp->translate("ErrorPages", page.happened).toHtmlEscaped());
  html += QStringLiteral("<h3>%1</h3><p style=\"font-size:14pt\">%2</p>")
              .arg(QCoreApplication::translate("GuideWindow", "What to try").toHtmlEscaped(),
                   qApp->translate("ErrorPages", page.toTry).toHtmlEscaped());
  page_->setHtml(html);
  setWindowTitle(QCoreApplication::translate("GuideWindow", "Tuvik: Guide - %1").arg(title));
  selectErrorPage(index);
}

void GuideWindow::selectErrorPage(size_t index) {
  const QSignalBlocker blocker(list_);
  for (QTreeWidgetItemIterator it(list_); *it != nullptr; ++it) {
    if ((*it)->data(0, kErrorPageRole).toInt() == static_cast<int>(index) + 1) {
      list_->setCurrentItem(*it);
      list_->scrollToItem(*it);
      return;
    }
  }
}

void GuideWindow::select(int code) {
  const QSignalBlocker blocker(list_);
  for (QTreeWidgetItemIterator it(list_); *it != nullptr; ++it) {
    if ((*it)->data(0, kCodeRole).toInt() == code) {
      list_->setCurrentItem(*it);
      list_->scrollToItem(*it);
      return;
    }
  }
}

void GuideWindow::setSearchText(const QString& text) { search_->setText(text); }

void GuideWindow::applyFilter(const QString& text) {
  const QString wanted = text.trimmed();
  const auto matches = [&wanted](const QString& words) {
    return wanted.isEmpty() || words.contains(wanted, Qt::CaseInsensitive);
  };
  // Moving items must not look like the child picking one.
  const QSignalBlocker blocker(list_);
  QString start = startWords(kGettingStartedTitle);
  for (const GuideSection& section : gettingStarted())
    start += QLatin1Char(' ') + startWords(section.title) + QLatin1Char(' ') + startWords(section.words);
  startItem_->setHidden(!matches(start));

  // The command entries leave their page groups while a search runs: one
  // list ranked by name match first, then the palette's own order.
  for (QTreeWidgetItem* item : commandItems_) {
    if (QTreeWidgetItem* parent = item->parent(); parent != nullptr) {
      parent->removeChild(item);
    } else if (const int at = list_->indexOfTopLevelItem(item); at >= 0) {
      list_->takeTopLevelItem(at);
    }
  }
  std::vector<std::pair<int, QTreeWidgetItem*>> ranked;
  std::vector<bool> hidden;
  bool anyCommand = false;
  for (QTreeWidgetItem* item : commandItems_) {
    const int code = item->data(0, kCodeRole).toInt();
    const GuideText* words = findGuideText(code);
    const QString name = commandName(code);
    const bool shown =
        matches(name + QLatin1Char(' ') +
                (words != nullptr ? guideWords(words->words) + QLatin1Char(' ') + guideWords(words->values)
                                  : QString()));
    hidden.push_back(!shown);
    anyCommand = anyCommand || shown;
    const bool named = !wanted.isEmpty() && name.contains(wanted, Qt::CaseInsensitive);
    ranked.emplace_back(named ? 0 : 1, item);
  }
  const std::vector<GuideGroup>& groups = guideGroups();
  if (wanted.isEmpty()) {
    for (size_t i = 0; i < commandItems_.size(); ++i) commandHeadings_[i]->addChild(commandItems_[i]);
  } else {
    std::ranges::stable_sort(ranked, {}, &std::pair<int, QTreeWidgetItem*>::first);
    int at = list_->indexOfTopLevelItem(startItem_) + 1;
    for (const auto& entry : ranked) list_->insertTopLevelItem(at++, entry.second);
  }
  // Only an item in the list can be hidden.
  for (size_t i = 0; i < commandItems_.size(); ++i) commandItems_[i]->setHidden(hidden[i]);
  for (size_t i = 0; i < groups.size(); ++i) {
    QTreeWidgetItem* heading =
        list_->topLevelItem(list_->indexOfTopLevelItem(startItem_) + 1 +
                            (wanted.isEmpty() ? 0 : static_cast<int>(ranked.size())) + static_cast<int>(i));
    bool any = false;
    for (int j = 0; j < heading->childCount(); ++j) any = any || !heading->child(j)->isHidden();
    heading->setHidden(!any);
  }

  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* heading = list_->topLevelItem(i);
    bool anyPage = false;
    bool isPages = false;
    for (int j = 0; j < heading->childCount(); ++j) {
      QTreeWidgetItem* item = heading->child(j);
      if (const int page = item->data(0, kErrorPageRole).toInt(); page > 0) {
        isPages = true;
        const ErrorPage& about = errorPages()[static_cast<size_t>(page - 1)];
        const bool shown = matches(qApp->translate("ErrorPages", about.title) + QLatin1Char(' ') +
                                   qApp->translate("ErrorPages", about.happened));
        item->setHidden(!shown);
        anyPage = anyPage || shown;
      }
    }
    if (isPages) heading->setHidden(!anyPage);
  }
  list_->expandAll();
  if (current_ > 0) select(current_);
  noMatch_->setText(QCoreApplication::translate("GuideWindow", "No command matches \"%1\".").arg(wanted));
  noMatch_->setVisible(!wanted.isEmpty() && !anyCommand);
  describeSearch();
}

QList<int> GuideWindow::listedCodes() const {
  QList<int> codes;
  for (QTreeWidgetItemIterator it(list_); *it != nullptr; ++it) {
    const int code = (*it)->data(0, kCodeRole).toInt();
    if (code > 0 && !(*it)->isHidden()) codes << code;
  }
  return codes;
}

}  // namespace tuvik::ui
