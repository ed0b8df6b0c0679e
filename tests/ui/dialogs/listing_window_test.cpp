// The listing window: the lines, tabs and styles of a listing, values kept
// as plain text, the Print Program button of the main window, and printing
// to a PDF file read back as text.

#include "ui/dialogs/listing_window.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <memory>

#include "listing/listing.h"
#include "model/command_table.h"
#include "ui/palette/icons.h"
#include "ui/ui_test_support.h"
#include "ui/window/main_window.h"

using tuvik::Action;
using tuvik::Program;
using tuvik::ui::ListingWindow;
namespace cmd = tuvik::cmd;

namespace {

// Field order matters: the cases fill this by position, so {cmd::MoveToPlace, "10", "20", 1} sets
// code, both values and the flag. The defaults let a plain action be written as just {cmd::Move}.
struct Act {
  int code;
  const char* value1 = "";
  const char* value2 = "";
  int absolute = 0;
};

// Turns pairs of procedure number and actions into a Program. The count is raised before it serves
// as the index, because actions are numbered from 1 and the count must cover the slot being
// filled. Naming a procedure twice would append to it, and a number left out stays empty.
Program program(const std::vector<std::pair<int, std::vector<Act>>>& procs) {
  Program p;
  for (const auto& [n, acts] : procs) {
    for (const Act& a : acts) {
      Action& action = p.procedure(n).action(++p.procedure(n).actionCount);
      action.code = a.code;
      action.value1 = a.value1;
      action.value2 = a.value2;
      action.absolute = static_cast<decltype(action.absolute)>(a.absolute);
    }
  }
  return p;
}

// One expected paragraph: tabs in front, text, style (P, B or I).
struct Line {
  int tabs;
  // Not owned: it points to a literal or into the static strings of framed(), so that storage must
  // outlive the Line.
  const char* text;
  char style;
};

// Puts the four lines around a body that the listing gives each procedure with actions: a blank
// one, the header, the begin and the end. The header depends on n, so its slot starts as nullptr
// and is filled in below. Valid n are 0 to 6, the bounds of headers.
std::vector<Line> framed(int n, std::vector<Line> body) {
  std::vector<Line> lines{{1, "", 'P'}, {1, nullptr, 'P'}, {1, "begin procedure", 'B'}};
  // Static because a Line keeps only a pointer, which would dangle once this function returned.
  // One slot per number lets procedures 1 and 3 appear in the same expectation without sharing a
  // header.
  static std::string headers[7];
  headers[n] = "PROCEDURE " + std::to_string(n);
  lines[1].text = headers[n].c_str();
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back({1, "end procedure", 'B'});
  return lines;
}

// The name becomes the row's tag in the test output. Empty lines mean that the document must hold
// nothing at all, not even a procedure frame.
struct Case {
  const char* name;
  Program program;
  std::vector<Line> lines;
};

// The order counts: printToPdf() takes case 0 because it reaches all four indentation levels, and
// printToPrinterDirectly() takes case 3 for its first words. New cases therefore belong after
// those.
std::vector<Case> allCases() {
  std::vector<Line> oneAndThree = framed(1, {{2, "draw a filled flat triangle", 'P'}});
  const std::vector<Line> three =
      framed(3, {{2, "draw a filled triangle", 'P'}, {2, "draw a filled thin rectangle", 'P'}});
  // Procedure 2 has no actions and leaves no trace, so the frame of 3 follows straight after the
  // end of 1.
  oneAndThree.insert(oneAndThree.end(), three.begin(), three.end());
  // A controlling action pushes what it controls one level deeper. In the first case the repeat
  // stands at 2, its block's begin and end at 3 and the block's contents at 4. Two controlling
  // actions in a row add up: 2, 3, then 4 for the move.
  return {
      {"repeat with a block",
       program({{1, {{cmd::Repeat4}, {cmd::BeginBlock}, {cmd::Move}, {cmd::RotateLeft90}, {cmd::EndBlock}}}}),
       framed(1, {{2, "repeat 4 times", 'I'},
                  {3, "begin block", 'B'},
                  {4, "move one step", 'P'},
                  {4, "rotate left 90 degrees", 'P'},
                  {3, "end block", 'B'}})},
      {"two controlling actions in a row", program({{1, {{cmd::Repeat2}, {cmd::IfRed}, {cmd::Move}}}}),
       framed(1, {{2, "repeat 2 times", 'I'},
                  {3, "if color at cursor is red then", 'I'},
                  {4, "move one step", 'P'}})},
      {"move to a place",
       program({{1, {{cmd::MoveToPlace, "10", "20", 1}, {cmd::MoveToPlace, "10", "20", 0}}}}),
       framed(1, {{2, "move absolutely to (10 , 20)", 'P'}, {2, "move relative to (10 , 20)", 'P'}})},
      {"key condition uses the first character",
       program({{1, {{cmd::CheckKey, "abc"}, {cmd::CallProcedure2}}}}),
       framed(1, {{2, "if last key pressed is \"a\" then", 'I'}, {3, "call procedure 2", 'B'}})},
      {"procedures 1 and 3 only",
       program({{1, {{cmd::DrawTriangle}}}, {3, {{cmd::DrawFlatTriangle}, {cmd::DrawFlatRectangle}}}}),
       oneAndThree},
      {"markup in values stays text",
       program({{1, {{cmd::Text, "<b>bold</b> &amp;"}, {cmd::SetVariable, "x", "<i>1</i>"}}}}),
       framed(1, {{2, "draw the text \"<b>bold</b> &amp;\"", 'P'}, {2, "set variable x to <i>1</i>", 'P'}})},
      {"empty program", program({}), {}},
  };
}

// The tabs are real characters in the paragraph, so even a blank line of level 1 is expected as a
// single tab rather than as empty text.
QString expected(const Line& line) { return QString(line.tabs, '\t') + QString::fromLatin1(line.text); }

}  // namespace

// Qt Test runs the private slots as tests, once per row where a slot of the same name ending in
// _data exists. checkText() sits outside the slots section so that it is not run by itself.
class ListingWindowTest : public QObject {
  Q_OBJECT

 private:
  // Walks document and expectation in step, checking text, tab stops, laid-out position and style.
  // The check macros return only from this helper: a failure is recorded, but the calling test
  // goes on with its next statement.
  static void checkText(ListingWindow& form, const std::vector<Line>& lines) {
    if (!form.isVisible()) {
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    const QTextDocument* doc = form.printText()->document();
    // An empty QTextDocument still has one block, so comparing the block count with 0 would fail
    // here.
    if (lines.empty()) {
      QVERIFY(doc->isEmpty());
      return;
    }
    // Comes before the walk so that each expected line has a block to be compared with.
    QCOMPARE(doc->blockCount(), static_cast<int>(lines.size()));
    QTextBlock block = doc->begin();
    for (const Line& line : lines) {
      QCOMPARE(block.text(), expected(line));
      // Each paragraph's own stops: 12 points apart, eight of them.
      const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
      QCOMPARE(tabs.size(), 8);
      // Positions are in pixels at 96 per inch, so 12 points are 16 pixels and the eight stops lie
      // at 16, 32 and so on up to 128.
      const qreal perPoint = 96.0 / 72.0;
      for (int i = 0; i < tabs.size(); ++i) QCOMPARE(tabs[i].position, 12.0 * (i + 1) * perPoint);
      // And where the laid-out text really starts.
      (void)doc->size();  // lays the whole text out
      // A block that has not been laid out has no lines, and lineAt(0) would then have nothing to
      // give.
      QVERIFY(block.layout() != nullptr && block.layout()->lineCount() > 0);
      // Each tab is one character, so the cursor position equal to the tab count is where the
      // words begin. At level 3 that must be about 48 pixels.
      const qreal x = block.layout()->lineAt(0).cursorToX(line.tabs);
      QVERIFY2(qAbs(x - 12.0 * line.tabs * perPoint) < 1.0, qPrintable(QString("text at %1").arg(x)));
      // Every piece of the paragraph carries the line's style and size.
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        // Comparing two truth values checks both ways: a bold line must be bold, and a plain or
        // italic one must not be.
        QCOMPARE(f.fontWeight() >= QFont::Bold, line.style == 'B');
        QCOMPARE(f.fontItalic(), line.style == 'I');
        QCOMPARE(f.fontPointSize(), 10.0);
      }
      block = block.next();
    }
  }

 private Q_SLOTS:
  void lines_data() {
    QTest::addColumn<int>("row");
    const std::vector<Case> cases = allCases();
    // Only the index goes into the table, since a Case is not a type known to Qt's meta-type
    // system. lines() builds the list again and looks the case up.
    for (size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name) << static_cast<int>(i);
  }
  void lines() {
    QFETCH(int, row);
    // A copy, because the vector returned by allCases() is gone at the end of this statement.
    const Case c = allCases()[static_cast<size_t>(row)];
    ListingWindow form;
    // An earlier listing never survives the next one.
    form.showListing(tuvik::buildListing(program({{2, {{cmd::Red}, {cmd::Blue}}}})));
    form.showListing(tuvik::buildListing(c.program));
    checkText(form, c.lines);
  }

  void tabStopsAndSize() {
    ListingWindow form;
    form.showListing(tuvik::buildListing(program({{1, {{cmd::Move}}}})));
    // These are the document's own defaults, while checkText() looks at the stops set on each
    // paragraph.
    const QTextDocument* doc = form.printText()->document();
    QCOMPARE(doc->defaultFont().pointSize(), 10);
    const QList<QTextOption::Tab> tabs = doc->defaultTextOption().tabs();
    QCOMPARE(tabs.size(), 8);
    const qreal perPoint = 96.0 / 72.0;
    for (int i = 0; i < tabs.size(); ++i) {
      QCOMPARE(tabs[i].position, 12.0 * (i + 1) * perPoint);
      QCOMPARE(tabs[i].type, QTextOption::LeftTab);
    }
    QVERIFY(form.printText()->isReadOnly());
  }

  // Print Program lists the edited program as it is at each click, in a
  // window that does not block the main one.
  void printButton() {
    tuvik::uitest::TestHost host;
    tuvik::ui::MainWindow main(QStringList{"tuvik"});
    // Declared after main so that it is destroyed first and leaves its parent's child list. In the
    // other order main would try to delete an object that lives on the stack.
    ListingWindow form(&main);
    main.setDialogs(nullptr, nullptr, &form);
    main.show();
    Action a;
    a.code = cmd::Repeat4;
    // Inserting at 0 makes this action number 1 of procedure 2, which is the number deleteAction()
    // is given further down.
    main.insertActionAt(2, 0, a);
    main.findChild<QToolButton*>("PrintBtn")->click();
    QVERIFY(form.isVisible());
    QVERIFY(!form.isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    checkText(form, framed(2, {{2, "repeat 4 times", 'I'}}));
    main.deleteAction(2, 1);
    checkText(form, framed(2, {{2, "repeat 4 times", 'I'}}));  // later edits are not followed
    form.findChild<QToolButton*>("QuitBtn")->click();
    QVERIFY(!form.isVisible());
    // The program is empty by now, so this click must replace the old listing with an empty one.
    main.findChild<QToolButton*>("PrintBtn")->click();
    QVERIFY(form.isVisible());
    checkText(form, {});
    main.setChanged(false);
  }

  // With no printer the listing can go to a PDF file; its text shows the
  // lines in order with their indentation.
  void printToPdf_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("saved as PDF") << true;
    QTest::newRow("declined") << false;
  }
  void printToPdf() {
    QFETCH(bool, accept);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("listing.pdf");
    ListingWindow form;
    // Reports that there is no printer, which sends the window to the PDF chooser set below. An
    // empty optional from that chooser stands for a declined choice, after which the window stays
    // open and no file is written.
    form.setPrinterCheck([] { return false; });
    int asked = 0;
    form.setPdfChooser([&]() -> std::optional<QString> {
      ++asked;
      if (!accept) return std::nullopt;
      return pdf;
    });
    const Case c = allCases()[0];
    form.showListing(tuvik::buildListing(c.program));
    form.show();
    form.findChild<QToolButton*>("PrintBtn")->click();
    QCOMPARE(asked, 1);
    QCOMPARE(form.isVisible(), !accept);  // printing closes the window
    QCOMPARE(QFile::exists(pdf), accept);
    if (!accept) return;
    QProcess p;
    // With -layout the horizontal placement is kept as spaces, which makes columns comparable; the
    // final "-" sends the text to standard output.
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QStringList text = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Each listed line appears once, in order, indented by its level.
    int at = 0;
    std::map<int, int> columnOfLevel;
    for (const Line& line : c.lines) {
      // Blank lines were dropped when the output was split, and an empty text would match any
      // line.
      if (*line.text == '\0') continue;
      while (at < text.size() && !text[at].contains(line.text)) ++at;
      QVERIFY2(at < text.size(), line.text);
      const int column = static_cast<int>(text[at].indexOf(line.text));
      // The exact column depends on the conversion, so the first line of a level sets it and later
      // lines of that level must agree.
      if (columnOfLevel.count(line.tabs)) QCOMPARE(column, columnOfLevel[line.tabs]);
      columnOfLevel[line.tabs] = column;
      ++at;
    }
    for (int level = 2; level <= 4; ++level) QVERIFY(columnOfLevel[level] > columnOfLevel[level - 1]);
  }

  // A listing longer than a page goes on over as many pages as it needs.
  void longListingPrintsWhole() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    Program full;
    for (int n = 1; n <= 6; ++n) {
      full.procedure(n).actionCount = 28;
      // Six procedures of 28 moves, each with its four frame lines, make 192 lines in all.
      for (int i = 1; i <= 28; ++i) full.procedure(n).action(i).code = cmd::Move;
    }
    ListingWindow form;
    form.showListing(tuvik::buildListing(full));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("long.pdf"));
    form.printOn(printer);
    QProcess p;
    p.start("pdftotext", {dir.filePath("long.pdf"), "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(text.count("move one step"), 6 * 28);
    QCOMPARE(text.count("end procedure"), 6);
    // pdftotext ends each page with a form feed, so the count is the number of pages.
    QVERIFY(text.count('\f') >= 3);  // pages
  }

  void printToPrinterDirectly() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    ListingWindow form;
    form.showListing(tuvik::buildListing(allCases()[3].program));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("direct.pdf"));
    // Set to something first, so that the empty title checked below must come from printOn().
    printer.setDocName("something");
    form.printOn(printer);
    QCOMPARE(printer.docName(), QString());  // an empty job title
    QProcess p;
    p.start("pdftotext", {"-bbox", dir.filePath("direct.pdf"), "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The first word of each line, in points from the page's left edge:
    // the printable area's left plus 12 points for each tab.
    const qreal left = printer.pageLayout().paintRect(QPageLayout::Point).left();
    const std::pair<const char*, int> firstWords[] = {{"PROCEDURE", 1}, {"begin", 1}, {"if", 2}, {"call", 3}};
    for (const auto& [word, tabs] : firstWords) {
      // Matches a whole word in the -bbox output and captures its left edge. The match is
      // case-sensitive and takes the first hit, so "PROCEDURE" finds the header and not "begin
      // procedure".
      const QRegularExpression re(QString(R"re(xMin="([0-9.]+)"[^>]*>%1<)re").arg(word));
      const QRegularExpressionMatch m = re.match(text);
      QVERIFY2(m.hasMatch(), word);
      const double x = m.captured(1).toDouble();
      // For "call", at three tabs, the word must start 36 points right of the printable area's
      // edge, give or take 1.5.
      QVERIFY2(qAbs(x - (left + 12.0 * tabs)) < 1.5,
               qPrintable(QString("%1 at %2, page text from %3").arg(word).arg(x).arg(left)));
    }
  }
};

QTEST_MAIN(ListingWindowTest)
#include "listing_window_test.moc"
