#include "cli/gui/gallery_page.h"

#include <QByteArray>
#include <QDateTime>
#include <array>
#include <iterator>

#include "base/messages.h"
#include "base/translation.h"
#include "draw/gui/gui_drawing.h"

namespace tuvik::cli {

namespace {

// The page's own words; the outcomes' come from their table.
constexpr const char* kContext = "GalleryPage";

std::string words(const char* text) { return translated(kContext, text); }

std::string escapeHtml(const std::string& text) {
  const QByteArray utf8 = decodeText(text).toUtf8();
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// An outcome's text in the page's language, the timeout in place of its "%1".
std::string outcomeText(const char* text, const std::string& timeout) {
  return fillMessage(translated("GalleryOutcome", text), {timeout});
}

std::string summary(const std::vector<GalleryProgram>& programs, const std::string& timeout) {
  std::array<int, std::size(kOutcomes)> counts{};
  for (const GalleryProgram& p : programs) ++counts[static_cast<size_t>(p.outcome)];
  std::string out = translatedCount(kContext, "%n program", QT_TRANSLATE_N_NOOP("GalleryPage", "%n programs"),
                                    static_cast<int>(programs.size()));
  for (const OutcomeRow& row : kOutcomes) {
    const int n = counts[static_cast<size_t>(row.outcome)];
    if (n) out += " \xC2\xB7 " + std::to_string(n) + " " + outcomeText(row.summaryText, timeout);
  }
  return out;
}

constexpr const char* kStyle = R"(
:root { --ink: #24303c; --soft: #6b7785; --paper: #f5f2eb; }
* { box-sizing: border-box; }
body { margin: 0; padding: 28px; background: var(--paper); color: var(--ink);
       font: 15px/1.45 system-ui, -apple-system, "Segoe UI", sans-serif; }
header h1 { margin: 0; font-size: 26px; }
header p { margin: 4px 0 24px; color: var(--soft); }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(360px, 1fr)); gap: 22px; }
.card { background: #fff; border-radius: 12px; overflow: hidden;
        box-shadow: 0 1px 3px rgba(0,0,0,.12), 0 4px 14px rgba(0,0,0,.05);
        border-top: 6px solid #43a047; display: flex; flex-direction: column; }
.card.timeout { border-top-color: #fb8c00; }
.card.error, .card.unreadable, .card.crashed { border-top-color: #e53935; }
.head { display: flex; align-items: baseline; justify-content: space-between; gap: 10px; padding: 12px 14px 8px; }
.head h2 { margin: 0; font-size: 17px; word-break: break-all; }
.badge { flex: none; font-size: 12px; font-weight: 600; padding: 2px 9px; border-radius: 999px;
         background: #e8f5e9; color: #2e7d32; }
.timeout .badge { background: #fff3e0; color: #e65100; }
.error .badge, .unreadable .badge, .crashed .badge { background: #ffebee; color: #c62828; }
.picture { margin: 0 14px; border: 1px solid #dfe3e8; background: #fff; }
.picture img { display: block; width: 100%; height: auto; image-rendering: pixelated; }
.nopicture { margin: 0 14px; padding: 40px 10px; text-align: center; color: var(--soft);
             background: repeating-linear-gradient(45deg, #f4f4f4, #f4f4f4 10px, #ececec 10px, #ececec 20px); }
.messages { margin: 10px 14px 0; padding: 8px 10px; border-radius: 6px; background: #fff8e1;
            font: 13px/1.4 ui-monospace, Menlo, Consolas, monospace; white-space: pre-wrap; word-break: break-word; }
.error .messages, .unreadable .messages, .crashed .messages { background: #ffebee; }
details { margin: 10px 14px 14px; }
summary { cursor: pointer; color: var(--soft); }
.listing { margin-top: 6px; font: 13px/1.5 ui-monospace, Menlo, Consolas, monospace; }
.listing div { white-space: pre-wrap; }
.listing .bold { font-weight: 700; }
.listing .italic { font-style: italic; }
.empty { color: var(--soft); font-style: italic; }
@media print { body { background: #fff; padding: 0; } .card { break-inside: avoid; box-shadow: none; border: 1px solid #ccc; } }
)";

std::string listingHtml(const std::vector<ListingLine>& listing) {
  size_t actions = 0;
  for (const ListingLine& line : listing) actions += line.indent >= 2;
  std::string html = "<details><summary>" +
                     escapeHtml(translatedCount(kContext, "Listing (%n action)",
                                                QT_TRANSLATE_N_NOOP("GalleryPage", "Listing (%n actions)"),
                                                static_cast<int>(actions))) +
                     "</summary>\n<div class=\"listing\">";
  if (listing.empty())
    html += "<div class=\"empty\">" +
            escapeHtml(words(QT_TRANSLATE_NOOP("GalleryPage", "The program is empty."))) + "</div>";
  for (const ListingLine& line : listing) {
    const char* style = line.style == LineStyle::Bold     ? " class=\"bold\""
                        : line.style == LineStyle::Italic ? " class=\"italic\""
                                                          : "";
    // Each tab of the listing is one step of indentation.
    const std::string indent =
        line.indent > 1 ? " style=\"padding-left:" + std::to_string((line.indent - 1) * 2) + "ch\"" : "";
    html += "<div" + std::string(style) + indent + ">" +
            (line.text.empty() ? "&nbsp;" : escapeHtml(line.text)) + "</div>";
  }
  return html + "</div>\n</details>\n";
}

// How a crashed run ended, below what it said.
std::string crashLine(int exitStatus) {
  if (exitStatus >= 128)
    return fillMessage(words(QT_TRANSLATE_NOOP("GalleryPage", "Ended by signal %1")),
                       {std::to_string(exitStatus - 128)});
  return fillMessage(words(QT_TRANSLATE_NOOP("GalleryPage", "Exit status %1")), {std::to_string(exitStatus)});
}

std::string cardHtml(const GalleryProgram& program, const QImage& picture, const std::string& timeout) {
  const OutcomeRow& row = outcomeRow(program.outcome);
  std::string html = "<section class=\"card " + std::string(row.cssClass) + "\">\n<div class=\"head\"><h2>" +
                     escapeHtml(program.name) + "</h2><span class=\"badge\">" +
                     escapeHtml(outcomeText(row.cardText, timeout)) + "</span></div>\n";
  if (!picture.isNull()) {
    const QByteArray png(program.png.data(), static_cast<qsizetype>(program.png.size()));
    html += "<div class=\"picture\"><img alt=\"" +
            fillMessage(escapeHtml(words(QT_TRANSLATE_NOOP("GalleryPage", "picture of %1"))),
                        {escapeHtml(program.name)}) +
            "\" width=\"" + std::to_string(picture.width()) + "\" height=\"" +
            std::to_string(picture.height()) + "\" src=\"data:image/png;base64," +
            png.toBase64().toStdString() + "\"></div>\n";
  } else {
    html += "<div class=\"nopicture\">" + escapeHtml(words(kNoPicture)) + "</div>\n";
  }
  std::vector<std::string> lines = program.messages;
  if (program.outcome == Outcome::Crashed) lines.push_back(crashLine(program.exitStatus));
  if (!lines.empty()) {
    html += "<div class=\"messages\">";
    for (size_t i = 0; i < lines.size(); ++i) html += (i ? "\n" : "") + escapeHtml(lines[i]);
    html += "</div>\n";
  }
  if (program.listed) html += listingHtml(program.listing);
  return html + "</section>\n";
}

}  // namespace

std::string galleryPage(const std::vector<GalleryProgram>& programs, const std::vector<QImage>& pictures,
                        const std::string& timeout, bool unfinished) {
  const std::string title = escapeHtml(words(QT_TRANSLATE_NOOP("GalleryPage", "Tuvik gallery")));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"" + escapeHtml(currentLanguage()) +
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" +
      title + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n<header>\n<h1>" +
      title + "</h1>\n<p>" + escapeHtml(summary(programs, timeout)) + " \xC2\xB7 " +
      escapeHtml(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString()) + "</p>\n" +
      (unfinished
           ? "<p class=\"unfinished\">" +
                 escapeHtml(words(QT_TRANSLATE_NOOP(
                     "GalleryPage", "Unfinished: the gallery was stopped before every program had run."))) +
                 "</p>\n"
           : "") +
      "</header>\n<main class=\"grid\">\n";
  for (size_t i = 0; i < programs.size(); ++i) html += cardHtml(programs[i], pictures[i], timeout);
  html += "</main>\n</body>\n</html>\n";
  return html;
}

}  // namespace tuvik::cli
