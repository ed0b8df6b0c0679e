// The window's languages: which one the system asks for, the choice in the
// info box, the change at once, and every window and dialog in German,
// French, Spanish and the pseudo-language, with no English text left where
// a translation exists and (in the pseudo-language) no text cut off.

#include "ui/window/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "base/messages.h"
#include "base/translation.h"
#include "listing/listing.h"
#include "model/command_table.h"
#include "support/catalogue.h"
#include "ui/dialogs/error_pages.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/listing_window.h"
#include "ui/dialogs/value_dialog.h"
#include "ui/dialogs/variables_window.h"
#include "ui/palette/palette_layout.h"
#include "ui/ui_test_support.h"
#include "ui/window/run_box.h"
#include "ui/window/text.h"

namespace cmd = tuvik::cmd;

namespace {

// A catalogue's texts whose translation differs from them: by context and
// English text, the translation.
using Catalogue = QHash<std::pair<QString, QString>, QString>;

// The key holds the context as well, because one English text may be translated differently in two
// contexts. Texts that read the same in both languages are left out: seen in a window, they would
// look like English left over although they are right.
Catalogue translatedTexts(const QString& code) {
  Catalogue texts;
  const tuvik::testing::Catalogue catalogue(code.toStdString());
  for (const auto& [key, forms] : catalogue.all()) {
    // A text about a count holds its forms one after the other.
    QString translation;
    for (const std::string& form : forms) translation += QString::fromStdString(form);
    const QString source = QString::fromStdString(key.second);
    if (translation != source) texts.insert({QString::fromStdString(key.first), source}, translation);
  }
  return texts;
}

// The English texts of a catalogue that have a translation of their own.
QSet<QString> englishTexts(const Catalogue& catalogue) {
  // The contexts are dropped here, so a text counts as English as soon as one context translates
  // it differently.
  QSet<QString> english;
  for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) english.insert(it.key().second);
  return english;
}

// `where` is only for the failure message: a widget's name and its window's, or a label such as
// "screen reader". The checks look at `text`.
struct ShownText {
  QString where;
  QString text;
};

// Every text a widget of `root` shows or tells a person: captions, labels,
// buttons, tooltips, names for screen readers, tabs, list rows, headings and
// documents.
QList<ShownText> shownTexts(QWidget* root) {
  // The walk takes hidden widgets too, so pages that are not in front are read as well. Its order
  // follows the widget tree, which lets windowChangesAtOnceAndKeepsTheProgram() compare two walks
  // entry by entry.
  QList<ShownText> texts;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  // findChildren() leaves out the widget it is called on, so root is added by hand.
  widgets.prepend(root);
  // Empty texts are dropped here, so the calls below need not ask whether a widget has a tooltip
  // or a name.
  const auto add = [&texts](QWidget* w, const QString& text) {
    if (!text.isEmpty())
      texts.append({w->objectName() + QStringLiteral(" in ") + w->window()->objectName(), text});
  };
  add(root, root->windowTitle());
  for (QWidget* w : widgets) {
    add(w, w->toolTip());
    add(w, w->accessibleName());
    add(w, w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w)) add(w, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) add(w, edit->placeholderText());
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(w, tabs->tabText(i));
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) add(w, box->itemText(i));
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (int c = 0; c < tree->columnCount(); ++c) add(w, tree->headerItem()->text(c));
      // Variables keep their names in every language ("red" is one).
      const bool names = w->objectName() == QLatin1String("VariablesTree");
      // In the variables tree a row with a parent is read from column 1 on, which leaves out the
      // variable's name in column 0. Rows at the top level are read whole, as are the rows of
      // other trees.
      for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        for (int c = names && (*it)->parent() != nullptr ? 1 : 0; c < tree->columnCount(); ++c)
          add(w, (*it)->text(c));
    }
    // A document is taken line by line, because a heading or a short line can then equal a
    // catalogue text, which the whole page would not.
    if (auto* document = qobject_cast<QTextEdit*>(w))
      for (const QString& line : document->toPlainText().split(QLatin1Char('\n'))) add(w, line.trimmed());
  }
  return texts;
}

// A text cut off by its widget: wider than the room the widget has for it.
QString clippedText(QWidget* w) {
  // isVisibleTo() asks whether the widget would show if its window did, so the answer does not
  // depend on the window being on the screen. Widgets on a page that is not in front are skipped.
  if (!w->isVisibleTo(w->window())) return {};
  const QFontMetrics metrics(w->font());
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A label that wraps its words takes more lines instead of more width, so the length of its
    // text on one line tells nothing about it.
    if (label->wordWrap() || label->text().isEmpty()) return {};
    if (metrics.horizontalAdvance(label->text()) > label->contentsRect().width()) return label->text();
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    // The words, the picture beside them and the frame's margins.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // A check box draws its box before the words, and 20 pixels are reckoned for it. With 60
    // pixels of words and no icon it needs 60 + 0 + 20 + 8 = 88, and is reported if it is narrower
    // than that.
    const int check = qobject_cast<QCheckBox*>(w) != nullptr ? 20 : 0;
    if (!button->text().isEmpty() &&
        metrics.horizontalAdvance(button->text()) + icon + check + 8 > button->width())
      return button->text();
  }
  // Only the placeholder is measured, and only while the field is empty: typed text scrolls inside
  // the field, but a placeholder that is too long stays cut off.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    const int room = edit->contentsRect().width() - 8;
    if (edit->text().isEmpty() && metrics.horizontalAdvance(edit->placeholderText()) > room)
      return edit->placeholderText();
  }
  // All rows are measured and not just the current one, since a person may choose any of them.
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    // Each row's words beside the arrow that opens the list.
    for (int i = 0; i < box->count(); ++i)
      if (metrics.horizontalAdvance(box->itemText(i)) + 28 > box->width()) return box->itemText(i);
  }
  // An empty answer means that the text fits or that the widget is of a kind not measured here;
  // clippedTexts() takes both as nothing to report.
  return {};
}

// What a screen reader hears of `root` and everything inside it: the names
// and descriptions of the accessibility tree, made up ones included.
void addAccessibleTexts(QAccessibleInterface* iface, const QString& where, QList<ShownText>& texts,
                        int depth = 0) {
  // child() may give null for an index, and an interface may have lost its object; both end the
  // branch. The depth limit ends the recursion even if a child should lead back to its parent.
  if (iface == nullptr || !iface->isValid() || depth > 12) return;
  for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
    if (const QString text = iface->text(t); !text.isEmpty()) texts.append({where, text});
  for (int i = 0; i < iface->childCount(); ++i) addAccessibleTexts(iface->child(i), where, texts, depth + 1);
}

// There is at most one entry for a widget, so a list box with several rows that are too wide is
// reported by the first of them.
QStringList clippedTexts(QWidget* root) {
  QStringList clipped;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets)
    if (const QString text = clippedText(w); !text.isEmpty())
      clipped << w->objectName() + QStringLiteral(": ") + text;
  return clipped;
}

}  // namespace

// The language and the settings belong to the whole process and not to a window. That is why
// init() and cleanup() both set them back: a slot may switch languages as it likes, or stop at a
// failed check, without changing what the next one sees.
class LanguageTest : public tuvik::uitest::WindowTest {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    // Settings and language come before createWindow(), so that the window is built in English
    // with no saved choice.
    QSettings().clear();
    tuvik::useLanguage("en");
    createWindow();
  }
  void cleanup() {
    destroyWindow();
    tuvik::useLanguage("en");
    QSettings().clear();
  }

  // An empty column stands for a variable that is not set. The rows show the rank of the four:
  // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
  void systemLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "en";
    QTest::newRow("LANG German") << ""
                                 << ""
                                 << ""
                                 << "de_DE.UTF-8"
                                 << "de";
    QTest::newRow("LANGUAGE before LANG") << "fr"
                                          << ""
                                          << ""
                                          << "de_DE.UTF-8"
                                          << "fr";
    // pt_BR is passed over because there is no Portuguese; es comes next and is taken, although de
    // further on would fit too.
    QTest::newRow("first known of LANGUAGE") << "pt_BR:es:de"
                                             << ""
                                             << ""
                                             << ""
                                             << "es";
    // A LANGUAGE with no known entry does not end the search: LANG is still asked and gives
    // French.
    QTest::newRow("LANGUAGE unknown, LANG decides") << "pt"
                                                    << ""
                                                    << ""
                                                    << "fr_FR.UTF-8"
                                                    << "fr";
    QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                               << "es_ES.UTF-8"
                                               << "de_DE.UTF-8"
                                               << "fr_FR"
                                               << "es";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "de_AT.UTF-8"
                                             << "fr_FR"
                                             << "de";
    // C is an answer and not a gap: it means English, and the German in LANG is not asked any
    // more.
    QTest::newRow("C locale") << ""
                              << "C"
                              << ""
                              << "de_DE.UTF-8"
                              << "en";
    // Nothing ranks below LANG, so an unknown language there leaves English.
    QTest::newRow("unknown LANG") << ""
                                  << ""
                                  << ""
                                  << "pt_BR.UTF-8"
                                  << "en";
    // What follows the language code does not count, be it a territory, a character set such as
    // ".UTF-8" or a modifier such as "@euro".
    QTest::newRow("modifier") << ""
                              << ""
                              << ""
                              << "de_DE@euro"
                              << "de";
  }
  void systemLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    // The variables go into an environment made for the row, so the settings of the computer that
    // runs the test have no say.
    QProcessEnvironment environment;
    const std::pair<const char*, QString> values[] = {
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    // An empty value is not put in at all, so the rows try variables that are missing and not ones
    // that are set to nothing.
    for (const auto& [name, value] : values)
      if (!value.isEmpty()) environment.insert(QString::fromLatin1(name), value);
    QCOMPARE(QString::fromStdString(tuvik::ui::systemLanguage(environment)), expected);
  }

  void savedChoiceOverridesTheSystem() {
    QProcessEnvironment environment;
    environment.insert("LANG", "de_DE.UTF-8");
    QSettings settings;
    // With nothing saved yet, the environment decides.
    QCOMPARE(tuvik::ui::startLanguage(settings, environment), std::string("de"));
    tuvik::ui::saveLanguage(settings, "es");
    QCOMPARE(tuvik::ui::startLanguage(settings, environment), std::string("es"));
    // Saving an empty code takes the choice back, and the environment decides again.
    tuvik::ui::saveLanguage(settings, "");
    QCOMPARE(tuvik::ui::startLanguage(settings, environment), std::string("de"));
    // A setting that names no language of ours is no choice.
    settings.setValue("language", "klingon");
    QCOMPARE(tuvik::ui::startLanguage(settings, environment), std::string("de"));
  }

  void unknownLanguageChangesNothing() {
    // German is set first so that the refused calls have something to disturb; if one of them fell
    // back to English, the last check would notice.
    QVERIFY(tuvik::useLanguage("de"));
    QVERIFY(!tuvik::useLanguage("xx"));
    QVERIFY(!tuvik::useLanguage("../de"));
    QCOMPARE(tuvik::currentLanguage(), std::string("de"));
  }

  // The window changes its words at once and keeps the program; back in
  // English every text is as before, byte for byte.
  void windowChangesAtOnceAndKeepsTheProgram() {
    fill(1, {cmd::DrawLine, cmd::RotateLeft90, cmd::DrawLine});
    // The guide and the variables window are opened before the language changes, because windows
    // that are already open have to change their words, which is more than being built in the new
    // language.
    form_->showGuide(cmd::Repeat2);
    form_->onVariablesClicked();
    // The same three windows are read in the same order at the end, so that the two lists can be
    // compared by index.
    const QList<ShownText> english =
        shownTexts(form_.get()) + shownTexts(form_->guideWindow()) + shownTexts(form_->variablesWindow());
    const Catalogue german = translatedTexts("de");
    // With an empty catalogue the loop over the icons would expect the English hints and show
    // nothing about the translation.
    QVERIFY(!german.isEmpty());

    tuvik::useLanguage("de");
    // Whatever the change has left in the event queue is handled here, before any text is read.
    QCoreApplication::processEvents();
    auto* pages = form_->findChild<QTabWidget*>("CommandPages");
    QCOMPARE(pages->tabText(0), QString("Leicht"));
    QCOMPARE(pages->tabText(2), QString("Profi"));
    QCOMPARE(child("SlowBtn")->toolTip(), QString("Langsam laufen"));
    QCOMPARE(child("task1")->toolTip(), QString("Rot"));
    // The catalogue holds just the hints that differ from the English, so value() falls back to
    // the hint itself for the others. Commands without an icon in the window are passed over.
    for (const tuvik::CommandInfo& info : tuvik::commandTable()) {
      const QString name = QStringLiteral("task%1").arg(info.code);
      if (QWidget* icon = form_->findChild<QWidget*>(name))
        QCOMPARE(icon->toolTip(),
                 german.value({"CommandHint", QString::fromUtf8(info.hint)}, QString::fromUtf8(info.hint)));
    }
    QCOMPARE(tuvik::uitest::codesOf(form_->program().procedure(1)),
             (QList<int>{cmd::DrawLine, cmd::RotateLeft90, cmd::DrawLine}));
    // Texts made once when the window opened follow too: what a screen
    // reader hears, the guide's pages about run messages, the exact values.
    QCOMPARE(child("TrashBtn")->accessibleName(), QString("Mülleimer"));
    auto* guideList = form_->guideWindow()->findChild<QTreeWidget*>("GuideList");
    QVERIFY(guideList != nullptr);
    // The group about run messages is the last at the top level of the guide's list.
    QTreeWidgetItem* troubles = guideList->topLevelItem(guideList->topLevelItemCount() - 1);
    QCOMPARE(troubles->text(0), QString("Wenn etwas schiefgeht"));
    QVERIFY(troubles->childCount() > 0);
    QCOMPARE(troubles->child(0)->text(0), QString("Geteilt durch null"));
    QCOMPARE(form_->variablesWindow()->findChild<QAbstractButton*>("ExactValuesBtn")->text(),
             QString("Genaue Werte"));

    tuvik::useLanguage("en");
    QCoreApplication::processEvents();
    const QList<ShownText> again =
        shownTexts(form_.get()) + shownTexts(form_->guideWindow()) + shownTexts(form_->variablesWindow());
    // The sizes are compared first, because the loop below uses one index for both lists.
    QCOMPARE(again.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) QCOMPARE(again[i].text, english[i].text);
  }

  // A run message's page in the guide stays on that message when the
  // language changes, and shows the message in the language too.
  void guideMessagePageFollowsTheLanguage() {
    const QString message = QStringLiteral("Cannot find sound file: chime.wav");
    // The guide is opened in German and the message handed to it in English, the way a run writes
    // it; showMessageHelp() has to find the page all the same.
    tuvik::useLanguage("de");
    QCoreApplication::processEvents();
    form_->showGuide(cmd::Repeat2);
    tuvik::ui::GuideWindow* guide = form_->guideWindow();
    QVERIFY(guide->showMessageHelp(message));
    // The text is read anew at each call, since the page is written again when the language
    // changes.
    const auto pageText = [guide] { return guide->findChild<QTextEdit*>("GuidePage")->toPlainText(); };
    QVERIFY2(pageText().contains(QStringLiteral("Tondatei nicht gefunden")), qPrintable(pageText()));
    QVERIFY2(pageText().contains(tuvik::ui::translatedMessage(message.toStdString())),
             qPrintable(pageText()));
    // The translation has to stand in place of the English message and not beside it.
    QVERIFY(!pageText().contains(message));

    tuvik::useLanguage("en");
    QCoreApplication::processEvents();
    // The page's own name stays the same in both languages, which shows that the change kept the
    // page and did not merely open one like it.
    QCOMPARE(guide->currentMessagePage(), QString("sound-missing"));
    QVERIFY2(pageText().contains(QStringLiteral("Sound file not found")), qPrintable(pageText()));
    QVERIFY2(pageText().contains(message), qPrintable(pageText()));
  }

  void infoBoxChoosesAndRemembers() {
    tuvik::ui::InfoDialog info(form_.get());
    auto* box = info.findChild<QComboBox*>("LanguageBox");
    QVERIFY(box != nullptr);
    QCOMPARE(box->itemText(0), QString("Like the computer"));
    const int french = box->findData(QString("fr"));
    // Row 0 is "Like the computer", and findData() gives -1 if French is missing, so a real
    // language is above 0.
    QVERIFY(french > 0);
    box->setCurrentIndex(french);
    // QComboBox sends activated() when a person chooses, and not for setCurrentIndex(), so the
    // signal is sent by hand with the same row.
    Q_EMIT box->activated(french);
    QCoreApplication::processEvents();
    QCOMPARE(tuvik::currentLanguage(), std::string("fr"));
    QCOMPARE(QSettings().value("language").toString(), QString("fr"));
    QCOMPARE(info.findChild<QLabel*>("LanguageLabel")->text(), QString("Langue :"));
    QCOMPARE(box->itemText(0), QString("Comme l'ordinateur"));
    QCOMPARE(child("QuitBtn")->toolTip(), QString("Quitter"));
    // A new box shows the choice kept.
    tuvik::ui::InfoDialog second(form_.get());
    QCOMPARE(second.findChild<QComboBox*>("LanguageBox")->currentIndex(), french);

    box->setCurrentIndex(0);
    Q_EMIT box->activated(0);
    QCoreApplication::processEvents();
    // Row 0 must take the saved key away. The language then comes from the real environment of the
    // computer, so the expected one is worked out here and not written down.
    QVERIFY(!QSettings().contains("language"));
    QCOMPARE(tuvik::currentLanguage(), tuvik::ui::systemLanguage(QProcessEnvironment::systemEnvironment()));
  }

  void listingFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    // The lines are the whole listing: an empty line, the heading, the beginning, two actions and
    // the end. Procedures 2 to 6 hold nothing and add no lines.
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("en") << "en" << QStringList{"",
                                               "PROCEDURE 1",
                                               "begin procedure",
                                               "repeat 2.5 times",
                                               "draw the text \"Hi\"",
                                               "end procedure"};
    QTest::newRow("de") << "de" << QStringList{"",
                                               "ABLAUF 1",
                                               "Ablauf anfangen",
                                               "2.5-mal wiederholen",
                                               "den Text \"Hi\" schreiben",
                                               "Ablauf beenden"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"",
                                       "PROCÉDURE 1",
                                       "début de la procédure",
                                       "répéter 2.5 fois",
                                       "écrire le texte \"Hi\"",
                                       "fin de la procédure"};
    QTest::newRow("es") << "es"
                        << QStringList{"",
                                       "PROCEDIMIENTO 1",
                                       "empezar el procedimiento",
                                       "repetir 2.5 veces",
                                       "escribir el texto \"Hi\"",
                                       "terminar el procedimiento"};
  }
  // Values, numbers with their decimal point among them, stay as typed.
  void listingFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    tuvik::Action repeat = tuvik::testing::newAction(cmd::RepeatTimes);
    repeat.value1 = "2.5";
    tuvik::Action text = tuvik::testing::newAction(cmd::Text);
    text.value1 = "Hi";
    form_->insertActionAt(1, 0, repeat);
    form_->insertActionAt(1, 1, text);
    // The language changes after the actions are in the program, so the listing has to take its
    // words when it is built and not when an action is added.
    QVERIFY(tuvik::useLanguage(language.toStdString()));
    QStringList shown;
    for (const tuvik::ListingLine& line : tuvik::buildListing(form_->program()))
      shown << QString::fromStdString(line.text);
    QCOMPARE(shown, lines);
  }

  void messagesInTheLanguage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << "Program has changed. Do you want to save it?"
                           << "Das Programm wurde geändert. Willst du es speichern?";
    QTest::newRow("leading words and a name") << "Cannot find sound file: chime.wav"
                                              << "Tondatei nicht gefunden: chime.wav";
    // A message that matches no text of the catalogue comes back as it is, so a person still gets
    // to read it.
    QTest::newRow("unknown stays") << "Something else entirely"
                                   << "Something else entirely";
    // The two spaces behind the name belong to the English message. They must not get into the
    // translation, which has a single space there.
    QTest::newRow("a name between two spaces") << "variable count  does not exist."
                                               << "Die Variable count gibt es nicht.";
    // The "%1" here is part of a file's name. It has to come out as it went in, and not be taken
    // for a place to fill.
    QTest::newRow("a name that looks like a template")
        << "Cannot play %1.mid: not a valid MIDI file"
        << "%1.mid lässt sich nicht abspielen: Es ist keine richtige "
           "MIDI-Datei.";
    // Two values are taken out of one message, the text 1+ and the number 3, and each has to reach
    // its own place in the German sentence.
    QTest::newRow("a number after a text") << "Error in expression \"1+\" at position 3."
                                           << "Im Wert \"1+\" ist an Stelle 3 ein Fehler.";
    QTest::newRow("a whole fault") << "Floating point division by zero"
                                   << "Durch null kann man nicht teilen.";
  }
  void messagesInTheLanguage() {
    QFETCH(QString, message);
    QFETCH(QString, expected);
    tuvik::useLanguage("de");
    QCOMPARE(tuvik::ui::translatedMessage(message.toStdString()), expected);
    // The same messages once more in English: each has to come back unchanged, the unknown one and
    // the one with "%1" in its name included.
    tuvik::useLanguage("en");
    QCOMPARE(tuvik::ui::translatedMessage(message.toStdString()), message);
  }

  // Every message with a name or a number in it: its template's words as
  // the catalogue has them, the name in its place whatever it holds, even
  // "%1" or the template's own words; in English the message as the core
  // wrote it.
  void namedMessagesInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("templateText");
    QTest::addColumn<QByteArray>("name");
    // Each template is tried in three languages with five names, so a template added to the list
    // is tested without a new row here.
    for (const char* language : {"de", "fr", "es"})
      for (const char* text : tuvik::kMessageTemplates) {
        // These names can mislead a search for the template in the finished message: placeholders,
        // quotation marks, bytes that are not valid UTF-8, the template's own words, and words
        // from other messages.
        const std::pair<const char*, QByteArray> names[] = {
            {"placeholders", "%1 and %2, 100%"},
            {"quotes", "say \"hi\" 'there'"},
            {"Latin-1", "\xE9t\xE9"},
            {"own words", text},
            {"other words", "Cannot open file x  does not exist."},
        };
        for (const auto& [kind, name] : names)
          QTest::addRow("%s %s: %s", language, kind, text) << language << QByteArray(text) << name;
      }
  }
  void namedMessagesInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QByteArray, templateText);
    QFETCH(QByteArray, name);
    const QString translation =
        translatedTexts(language).value({"Messages", QString::fromUtf8(templateText)});
    // translatedTexts() leaves out texts that equal their source, so an empty value means that
    // this template is missing from the catalogue or was left in English.
    QVERIFY2(!translation.isEmpty(), templateText.constData());
    // A template with "%2" takes a number as its second value; 12 is used for it in both the
    // English and the expected text.
    const bool numbered = templateText.contains("%2");
    // The translation keeps each value once, the name above all.
    QCOMPARE(translation.count(QStringLiteral("%1")), 1);
    QCOMPARE(translation.count(QStringLiteral("%2")), numbered ? 1 : 0);
    // This is the message as a run would write it, made by fillMessage(). The expected text is put
    // together separately from the catalogue, so translatedMessage() has to find its own way from
    // the one to the other.
    const std::string english = numbered
                                    ? tuvik::fillMessage(templateText.constData(), {name.toStdString(), "12"})
                                    : tuvik::fillMessage(templateText.constData(), {name.toStdString()});
    const QString shownName = tuvik::ui::toQt(name.toStdString());
    // Both values go into one arg() call, which fills them in a single pass. With two calls in a
    // row the second would look into the name as well: for "%1 and %2, 100%" it would put the 12
    // in place of the name's own "%1".
    const QString expected =
        numbered ? translation.arg(shownName, QStringLiteral("12")) : translation.arg(shownName);

    QVERIFY(tuvik::useLanguage(language.toStdString()));
    QCOMPARE(tuvik::ui::translatedMessage(english), expected);
    QVERIFY(tuvik::useLanguage("en"));
    QCOMPARE(tuvik::ui::translatedMessage(english), tuvik::ui::toQt(english));
  }

  void guideExamplesWriteTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("de") << "de"
                        << "den Text \"Hallo!\" schreiben";
    QTest::newRow("fr") << "fr"
                        << "\u00e9crire le texte \"Bonjour !\"";
    QTest::newRow("es") << "es"
                        << "escribir el texto \"\u00a1Hola!\"";
  }
  // The examples that write words show them in the child's language, in the
  // picture and in the program beside it; the others are the same pictures.
  void guideExamplesWriteTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, line);
    // The English pictures are made first, while init()'s English still holds, as the measure for
    // the others.
    const QImage englishText = tuvik::ui::guideExamplePicture(cmd::Text);
    const QImage englishSquare = tuvik::ui::guideExamplePicture(cmd::DrawSquare);
    QVERIFY(!englishText.isNull());
    QVERIFY(tuvik::useLanguage(language.toStdString()));
    const QImage text = tuvik::ui::guideExamplePicture(cmd::Text);
    QCOMPARE(text.size(), englishText.size());
    // The size must stay and the picture must change, so it is the drawn words that differ and not
    // the room they are given.
    QVERIFY(text != englishText);
    QVERIFY(tuvik::ui::guideExamplePicture(cmd::RotatedText) != QImage());
    // A square has no words in it, so its picture has to be the same down to the pixel in each
    // language.
    QCOMPARE(tuvik::ui::guideExamplePicture(cmd::DrawSquare), englishSquare);
    form_->showGuide(cmd::Text);
    const QString page = form_->guideWindow()->findChild<QTextEdit*>("GuidePage")->toPlainText();
    QVERIFY2(page.contains(line), qPrintable(page));
  }

  void everyWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    // Widths are measured in the pseudo-language row alone; the others look just for English text.
    QTest::addColumn<bool>("checkClipping");
    QTest::newRow("de") << "de"
                        << "de" << false;
    QTest::newRow("fr") << "fr"
                        << "fr" << false;
    QTest::newRow("es") << "es"
                        << "es" << false;
    // Made from the German catalogue's texts, so it holds every one.
    QTest::newRow("pseudo") << "pseudo"
                            << "de" << true;
  }
  void everyWindowSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    QFETCH(bool, checkClipping);
    // These are the texts that must not be seen. For the pseudo-language they come from the German
    // catalogue, which is why the rows name language and catalogue separately.
    const QSet<QString> english = englishTexts(translatedTexts(catalogue));
    // With a catalogue that is empty or nearly so there would be next to nothing to look for, and
    // the search below would pass without proving anything.
    QVERIFY(english.size() > 400);
    // The language is set before the dialogs below are made, so they are built in it; the main
    // window was made in English by init() and has to change over.
    QVERIFY(tuvik::useLanguage(language.toStdString()));
    QCoreApplication::processEvents();
    // The actions include some with values, a condition and a call to another procedure, so the
    // listing and the strips have various kinds of line to show.
    fill(1, {cmd::Repeat2, cmd::DrawLine, cmd::Text, cmd::SetVariable, cmd::CallProcedure2});
    fill(2, {cmd::IfRed, cmd::DrawCircle});

    // The list holds plain pointers. The dialogs among them are locals of this slot and live until
    // its end, so the loops below may use them.
    QList<QWidget*> windows;
    QVERIFY(showWindow());
    windows << form_.get();
    tuvik::ui::InfoDialog info(form_.get());
    info.show();
    windows << &info;
    tuvik::ui::ListingWindow listing(form_.get());
    listing.showListing(tuvik::buildListing(form_->program()));
    listing.show();
    windows << &listing;
    form_->showGuide(cmd::Repeat2);
    windows << form_->guideWindow();
    form_->onVariablesClicked();
    windows << form_->variablesWindow();
    // The value dialog is modal: it is read while it waits for an answer.
    tuvik::ui::ValueDialog values(form_.get());
    QList<ShownText> valueTexts;
    QStringList valueClipped;
    for (int code :
         {int(cmd::SetVariable), int(cmd::MoveToPlace), int(cmd::PlaySound), int(cmd::ChangeSize)}) {
      // The timer is set before editActionValues(), which does not return while the dialog is
      // open. It fires inside the dialog's own event loop, reads the texts and closes the dialog
      // with reject(); without that the call would go on waiting.
      QTimer::singleShot(0, &values, [&values, &valueTexts, &valueClipped] {
        valueTexts << shownTexts(&values);
        valueClipped << clippedTexts(&values);
        values.reject();
      });
      // Each code gets a new action, so the one dialog is read with the fields of four different
      // commands.
      tuvik::Action action = tuvik::testing::newAction(code);
      values.editActionValues(action);
    }

    QStringList englishLeft;
    QList<ShownText> texts = valueTexts;
    // The value dialog was measured in each row, but what was found counts only where the row
    // checks for clipping.
    QStringList clipped = checkClipping ? valueClipped : QStringList();
    for (QWidget* window : windows) {
      QVERIFY(window != nullptr);
      // Once a window is exposed, its layout has given the widgets their widths; measured earlier,
      // clippedTexts() could go by sizes that do not last.
      QVERIFY(QTest::qWaitForWindowExposed(window));
      texts << shownTexts(window);
      if (checkClipping) clipped << clippedTexts(window);
    }
    // Every message of a run speaks the language too, those with a name in
    // them as well.
    std::vector<const char*> messages(std::begin(tuvik::kMessageTemplates),
                                      std::end(tuvik::kMessageTemplates));
    // The messages that the guide has pages for are added to the templates, so that the loop below
    // tries both lists.
    for (const tuvik::ui::ErrorPage& page : tuvik::ui::errorPages()) messages.push_back(page.message);
    for (const char* text : messages) {
      // Each text is offered two values, whether it has places for them or not, so one call does
      // for all of them.
      const std::string message = tuvik::fillMessage(text, {"count", "3"});
      // translatedMessage() gives back what it does not know, so an answer equal to the English
      // message means that no translation was found.
      if (tuvik::ui::translatedMessage(message) == tuvik::ui::toQt(message))
        englishLeft << QStringLiteral("message: ") + tuvik::ui::toQt(message);
    }
    // A run's message box with its place line, help and Stop buttons.
    const std::unique_ptr<QMessageBox> runBox = tuvik::ui::makeRunBox(
        QMessageBox::Warning, QStringLiteral("Tuvik"),
        tuvik::ui::translatedMessage(tuvik::fillMessage(tuvik::kTooManyVariables, {"count"})),
        {tuvik::ui::actionPlaceLine(2, 3, QStringLiteral("x")), true, true}, form_.get());
    // show() does not wait for an answer as exec() would, so the box can be read right here.
    runBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(runBox.get()));
    texts << shownTexts(runBox.get());
    if (checkClipping) clipped << clippedTexts(runBox.get());
    // With its numbers filled in, the place line no longer equals a catalogue text, and the search
    // below could miss it; so it is checked by its English beginning.
    const QString placeLine = tuvik::ui::actionPlaceLine(2, 3, QStringLiteral("x"));
    if (placeLine.startsWith(QStringLiteral("In procedure ")))
      englishLeft << QStringLiteral("run box: ") + placeLine;
    runBox->hide();
    // The guide on a run message's page, and on its first page.
    QVERIFY(form_->guideWindow()->showMessageHelp(QStringLiteral("Cannot find sound file: chime.wav")));
    texts << shownTexts(form_->guideWindow());
    // Both pages appear in the same guide window, so the message's page had to be read before this
    // call replaces it.
    form_->guideWindow()->showStart();
    texts << shownTexts(form_->guideWindow());
    // The actions in a strip are accessible items without widgets of their own, so shownTexts()
    // cannot reach their names; this walk does.
    addAccessibleTexts(QAccessible::queryAccessibleInterface(form_.get()), QStringLiteral("screen reader"),
                       texts);
    addAccessibleTexts(QAccessible::queryAccessibleInterface(form_->variablesWindow()),
                       QStringLiteral("screen reader, Variables"), texts);

    for (const ShownText& shown : texts) {
      // Equal texts are caught here: captions, buttons, tooltips. The loop below takes just
      // sentences of 24 characters or more, since a short word can stand inside a translated text
      // by chance, as "text" does in longer German words.
      if (english.contains(shown.text)) englishLeft << shown.where + ": " + shown.text;
      // A whole sentence of English inside a longer text (the guide's pages).
      // (The pseudo-language holds each English text in brackets.)
      for (const QString& sentence : english)
        if (sentence.size() >= 24 && shown.text.size() > sentence.size() && shown.text.contains(sentence) &&
            !shown.text.contains(QLatin1Char('[') + sentence))
          englishLeft << shown.where + ": " + sentence;
    }
    // The finds are gathered and checked at the end, so one failure lists all that is left in
    // English instead of stopping at the first.
    QVERIFY2(englishLeft.isEmpty(), qPrintable(englishLeft.join('\n')));
    QVERIFY2(!checkClipping || clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
