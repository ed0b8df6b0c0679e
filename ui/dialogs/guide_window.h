#pragma once
// The command guide: a first page on how to build and run a program, then
// one entry per command, grouped by the palette page that first shows it,
// each with its icon, its name, plain words, its values and an example
// picture with the little program that drew it. The pictures were drawn by
// the real core when the program was built, so opening the guide never
// touches the child's picture, turtle or variables.

#include <QImage>
#include <QList>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace tuvik::ui {

struct GuideGroup {
  const char* page;        // the palette page's title
  std::vector<int> codes;  // in the page's reading order
};

// Every command once, under the first palette page (Easy, Normal, Advanced)
// that shows it.
const std::vector<GuideGroup>& guideGroups();

// The example picture of a command, as the program under examples/guide drew
// it; a null image for a code without one.
QImage guideExamplePicture(int code);

class GuideWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GuideWindow(QWidget* parent = nullptr);

  void showStart();
  // A number that is no command shows the first page.
  void showCommand(int code);
  // The command shown, 0 on the first page (and on a message's page).
  int currentCode() const { return current_; }

  // The page about a message a run showed, with the message itself on top.
  // False, showing nothing new, when no page is about it.
  bool showMessageHelp(const QString& message);
  // The key of the message page shown (see error_pages.h), empty when none.
  QString currentMessagePage() const { return messagePage_; }

  // Keeps in the list only the entries whose name, words or values hold `text`
  // (any case); an empty text lists everything. Entries whose name holds the
  // text come first, then those that hold it only in their words.
  void setSearchText(const QString& text);
  // The commands the list shows now, in its order.
  QList<int> listedCodes() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The list, the search box and the page shown, in the current language.
  void retranslateUi();
  void applyFilter(const QString& text);
  // The search field's description: what it is for, or that nothing matched.
  void describeSearch();
  void select(int code);
  QString entryHtml(int code);
  void showErrorPage(size_t index, const QString& message);
  void selectErrorPage(size_t index);

  QLineEdit* search_ = nullptr;
  QLabel* noMatch_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QTextBrowser* page_ = nullptr;
  QTreeWidgetItem* startItem_ = nullptr;
  // Every command entry in the palette's order, and the page group it
  // belongs under when no search runs.
  std::vector<QTreeWidgetItem*> commandItems_;
  std::vector<QTreeWidgetItem*> commandHeadings_;
  int current_ = 0;
  QString messagePage_;
  size_t messagePageIndex_ = 0;
  QString pageMessage_;  // the message shown on that page, in English
};

}  // namespace tuvik::ui
