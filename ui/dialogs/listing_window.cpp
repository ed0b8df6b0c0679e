#include "ui/dialogs/listing_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolButton>
#include <memory>

#include "base/host.h"
#include "base/messages.h"
#include "ui/palette/icons.h"
#include "ui/window/text.h"

namespace tuvik::ui {

namespace {

// Tab positions are read at this resolution and scaled to the device the
// text is laid out for, the printer included.
constexpr qreal kLayoutDpi = 96.0;

bool printerConfigured() {
  return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty();
}

}  // namespace

ListingWindow::ListingWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("PrintForm");
  setWindowTitle(QCoreApplication::translate("ListingWindow", "Printing the Program"));
  setFixedSize(456, 531);
  printText_ = new QTextEdit(this);
  printText_->setObjectName("PrintText");
  printText_->setGeometry(8, 8, 441, 481);
  printText_->setReadOnly(true);
  printText_->setAcceptRichText(false);
  printText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  printBtn_ = new QToolButton(this);
  printBtn_->setObjectName("PrintBtn");
  printBtn_->setGeometry(8, 496, 25, 25);
  setTranslatedToolTip(printBtn_, "ListingWindow", QT_TRANSLATE_NOOP("ListingWindow", "Print Program"));
  printBtn_->setIcon(buttonGlyph(Glyph::ListingPrint));
  quitBtn_ = new QToolButton(this);
  quitBtn_->setObjectName("QuitBtn");
  quitBtn_->setGeometry(421, 496, 25, 25);
  setTranslatedToolTip(quitBtn_, "ListingWindow", QT_TRANSLATE_NOOP("ListingWindow", "Quit"));
  quitBtn_->setIcon(buttonGlyph(Glyph::ListingQuit));
  connect(printBtn_, &QToolButton::clicked, this, &ListingWindow::onPrintClicked);
  connect(quitBtn_, &QToolButton::clicked, this, &ListingWindow::onQuitClicked);

  hasPrinter_ = printerConfigured;
  choosePdf_ = [this]() -> std::optional<QString> {
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Tuvik"),
        QCoreApplication::translate(
            "ListingWindow", "No printer is set up. Do you want to save the listing as a PDF file instead?"),
        QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes) return std::nullopt;
    QFileDialog dialog(this, QString(), QString(),
                       QCoreApplication::translate("ListingWindow", "PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile("listing.pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  };
}

void ListingWindow::showListing(const std::vector<ListingLine>& lines) {
  QTextDocument* doc = printText_->document();
  doc->clear();
  QFont font = printText_->font();
  font.setPointSize(kListingPointSize);
  doc->setDefaultFont(font);
  // Tab positions are in the document's pixels; the stops are given in
  // points so that each level indents the same on screen and on paper. The
  // layout takes them from each paragraph's format.
  const qreal pixelsPerPoint = kLayoutDpi / 72.0;
  QList<QTextOption::Tab> tabs;
  for (int i = 1; i <= kListingTabCount; ++i)
    tabs.append(QTextOption::Tab(kListingTabPoints * i * pixelsPerPoint, QTextOption::LeftTab));
  QTextOption option = doc->defaultTextOption();
  option.setTabs(tabs);
  doc->setDefaultTextOption(option);
  QTextBlockFormat paragraph;
  paragraph.setTabPositions(tabs);

  QTextCursor cursor(doc);
  bool first = true;
  for (const ListingLine& line : lines) {
    if (first) {
      cursor.setBlockFormat(paragraph);
    } else {
      cursor.insertBlock(paragraph);
    }
    first = false;
    QTextCharFormat format;
    format.setFontWeight(line.style == LineStyle::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(line.style == LineStyle::Italic);
    format.setFontPointSize(kListingPointSize);
    // Values typed by the user go in as plain characters, never as markup.
    cursor.insertText(QString(line.indent, QChar('\t')) + toQt(line.text), format);
  }
  printText_->moveCursor(QTextCursor::Start);
}

void ListingWindow::printOn(QPrinter& printer) const {
  printer.setDocName(QString());
  printer.setFullPage(false);
  // Laid out again for the printer on a page that is the whole printable
  // area; left alone, printing would add margins of its own.
  const std::unique_ptr<QTextDocument> doc(printText_->document()->clone());
  doc->documentLayout()->setPaintDevice(&printer);
  QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  frame.setMargin(0);
  // A line that would touch the next page's top edge goes over to it whole
  // instead of being drawn, cut, on both.
  frame.setBottomMargin(printer.resolution() / 72.0);
  frame.setTopMargin(printer.resolution() / 72.0);
  doc->rootFrame()->setFrameFormat(frame);
  doc->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
  doc->print(&printer);
}

void ListingWindow::onPrintClicked() {
  if (hasPrinter_()) {
    QPrinter printer(QPrinter::HighResolution);
    printOn(printer);
    if (printer.printerState() == QPrinter::Error)
      host().showError(QT_TRANSLATE_NOOP("Messages", "The listing could not be printed."));
  } else if (const std::optional<QString> name = choosePdf_(); name && !name->isEmpty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*name);
    printOn(printer);
    if (printer.printerState() == QPrinter::Error)
      host().showError(fillMessage(kCannotCreateFile, {fromQt(*name)}));
  } else {
    return;  // declined: the window stays open with its listing
  }
  hide();
}

void ListingWindow::onQuitClicked() { hide(); }

void ListingWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  setWindowTitle(QCoreApplication::translate("ListingWindow", "Printing the Program"));
  retranslateToolTips(this);
}

void ListingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

}  // namespace tuvik::ui
