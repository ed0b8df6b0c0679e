#pragma once
// The listing window: the program as indented English text, to read and
// print.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "listing/listing.h"

class QPrinter;
class QTextEdit;
class QToolButton;

namespace tuvik::ui {

// Tab stops of the listing stand this many points apart; there are eight.
inline constexpr int kListingTabPoints = 12;
inline constexpr int kListingTabCount = 8;
inline constexpr int kListingPointSize = 10;

class ListingWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ListingWindow(QWidget* parent = nullptr);

  QTextEdit* printText() const { return printText_; }

  // Replaces the text with `lines`, one paragraph each: indent tabs, then
  // the line's text in its style.
  void showListing(const std::vector<ListingLine>& lines);
  // Prints the whole text on `printer` under an empty job title.
  void printOn(QPrinter& printer) const;

  void onPrintClicked();
  void onQuitClicked();

  // Where the listing goes when no printer is set up: a PDF file name, or
  // nothing when the user declines. Tests replace the dialogs.
  using PdfChooser = std::function<std::optional<QString>()>;
  void setPdfChooser(PdfChooser chooser) { choosePdf_ = std::move(chooser); }
  // Whether a printer is set up; tests replace the printer lookup.
  void setPrinterCheck(std::function<bool()> check) { hasPrinter_ = std::move(check); }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QTextEdit* printText_;
  QToolButton* printBtn_;
  QToolButton* quitBtn_;
  PdfChooser choosePdf_;
  std::function<bool()> hasPrinter_;
};

}  // namespace tuvik::ui
