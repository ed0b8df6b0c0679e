/*
 * Ties the text of a run error to a help page for children: a title, what went wrong and what to
 * try. One constant table feeds both functions, one handing out the whole table and the other
 * picking the entry whose message equals a given text, so a page added to the table reaches both
 * at once. The table is fixed at compile time and never changes, so there is no set-up call and no
 * required order of calls. QT_TRANSLATE_NOOP only marks the titles and texts for the translation
 * tools and leaves them as written here; code that shows them has to look them up under the same
 * context, "ErrorPages".
 */
#include "ui/dialogs/error_pages.h"

#include <QtGlobal>
#include <array>
#include <optional>

#include "base/messages.h"
#include "base/run_error.h"

namespace tuvik::ui {

namespace {

// The red frame on the strip shows the action the message is about; every
// page says so, since that is where the child starts looking.
constexpr std::array kPages{
    ErrorPage{"divide-by-zero", kFloatDivideByZero, QT_TRANSLATE_NOOP("ErrorPages", "Division by zero"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame tried to divide a number by 0. Nobody can share "
                                "things among 0 friends, and a computer cannot either."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Look at the values of the action in the red frame. Find the / sign and the "
                                "number or variable after it. Make sure it can never be 0, for example by "
                                "adding 1 to it, or check it with an If before you divide.")},
    ErrorPage{"overflow", kFloatOverflow, QT_TRANSLATE_NOOP("ErrorPages", "Number too big"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "A number in the action in the red frame grew too big for the computer to "
                                "keep. This happens when a number is multiplied again and again."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Look at the values of the action in the red frame. Use smaller numbers, or "
                                "stop the repeat before the number grows so much.")},
    ErrorPage{"invalid-operation", kFloatInvalid, QT_TRANSLATE_NOOP("ErrorPages", "A sum that has no answer"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame asked for a sum that has no answer, like 0 "
                                "divided by 0, or a number far too big to be turned into a whole number."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Look at the values of the action in the red frame. Check that you never "
                                "divide by 0 and that the numbers stay small enough.")},
    ErrorPage{"stack-overflow", kStackOverflow, QT_TRANSLATE_NOOP("ErrorPages", "Too deep"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The program went deeper and deeper into itself until the computer ran out "
                                "of room to remember its way back."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Look for a procedure that calls itself, or two procedures that call each "
                                "other. Make sure there is a way for them to stop.")},
    ErrorPage{"expression", kExpressionError,
              QT_TRANSLATE_NOOP("ErrorPages", "A value the computer cannot read"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "A value of the action in the red frame is written in a way the computer "
                                "cannot read. The message shows the value and the place where reading went "
                                "wrong: position 1 is the first letter, position 2 the second, and so on."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Open the action in the red frame with a double click and count to the "
                                "position in the message. Look for two signs in a row like +*, a bracket "
                                "that is missing, or a letter where a number should be.")},
    ErrorPage{
        "unknown-variable", kVariableMissing,
        QT_TRANSLATE_NOOP("ErrorPages", "A variable that does not exist"),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "The action in the red frame uses a variable that has never been given a "
                          "value. The computer does not know it, so it uses 0 instead."),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "Check how the variable is spelt: every letter counts. Give it a value with a "
                          "set-variable action before the action in the red frame uses it.")},
    ErrorPage{"too-many-variables", kTooManyVariables, QT_TRANSLATE_NOOP("ErrorPages", "Too many variables"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The program made so many different variables that there is no room for "
                                "another one. The action in the red frame wanted a new one."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Press Stop (or Esc) to end the run. Use the same variables again instead "
                                "of making a new name every time, for example x and y instead of x1, x2, "
                                "x3 and so on.")},
    ErrorPage{"procedures-too-deep", kProceduresTooDeep,
              QT_TRANSLATE_NOOP("ErrorPages", "Procedures inside procedures"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Procedures called other procedures so many times, one inside the other, "
                                "that the computer had to stop going deeper."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Look for a procedure that calls itself, or procedures that call each other "
                                "round in a circle, and give them a way to stop.")},
    ErrorPage{"programs-too-deep", kTooManyPrograms,
              QT_TRANSLATE_NOOP("ErrorPages", "Programs inside programs"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "A program ran another program file, which ran another, and so on, more "
                                "times than the computer allows."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Look at the program files that the action in the red frame runs. Make sure "
                                "they do not run each other round in a circle.")},
    ErrorPage{"image-missing", kImageMissing, QT_TRANSLATE_NOOP("ErrorPages", "Picture file not found"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame wanted to load a picture file, but there is no "
                                "file with that name. The program goes on without it."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Check the file name in the action's values: every letter counts. Put the "
                                "picture file in the same folder as your program.")},
    ErrorPage{"sound-missing", kSoundMissing, QT_TRANSLATE_NOOP("ErrorPages", "Sound file not found"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame wanted to play a sound file, but there is no "
                                "file with that name."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Check the file name in the action's values: every letter counts. Put the "
                                "sound file in the same folder as your program.")},
    ErrorPage{"program-missing", kProgramMissing, QT_TRANSLATE_NOOP("ErrorPages", "Program file not found"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame wanted to run another program file, but there "
                                "is no file with that name."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Check the file name in the action's values: every letter counts. Put the "
                                "other program in the same folder as your program.")},
    ErrorPage{"program-unreadable", kErrorReading, QT_TRANSLATE_NOOP("ErrorPages", "Program file broken"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame wanted to run another program file, but the "
                                "file could not be read. It may be damaged, or it may not be a program."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Open that program file in Tuvik to see whether it still works, and save it "
                                "again.")},
    ErrorPage{"unknown-file-type", kUnknownFileType, QT_TRANSLATE_NOOP("ErrorPages", "Not a program file"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame wanted to run a file that is not a Tuvik "
                                "program."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Check the file name in the action's values. A program file ends in .tvk.")},
    ErrorPage{
        "number-unreadable", kInvalidNumericInput,
        QT_TRANSLATE_NOOP("ErrorPages", "A number that cannot be read"),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "A number in a program file could not be read, so the file cannot be run."),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "Open that program file in Tuvik and save it again, or choose another file.")},
    ErrorPage{"not-whole-number", kNotAnInteger, QT_TRANSLATE_NOOP("ErrorPages", "Not a whole number"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame needs a whole number like 3 or 120, but its "
                                "value is something else."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Open the action with a double click and type a whole number, without "
                                "letters, spaces or a decimal point.")},
    ErrorPage{"too-many-environments", kTooManyEnvironments,
              QT_TRANSLATE_NOOP("ErrorPages", "Too many saved turtles"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The program saved the turtle's state under so many different names that "
                                "there is no room for another one."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Use the same few names again when you save and restore the turtle.")},
    ErrorPage{"picture-extension", kUnknownPictureExtension,
              QT_TRANSLATE_NOOP("ErrorPages", "Unknown kind of picture"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame was given a file name whose ending is not a "
                                "kind of picture Tuvik knows."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Use a name that ends in .bmp, .png, .jpg or another picture ending.")},
    ErrorPage{
        "picture-unreadable-bitmap", kBitmapNotValid, QT_TRANSLATE_NOOP("ErrorPages", "Picture file broken"),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "The picture file of the action in the red frame could not be read. It may be "
                          "damaged or far too big."),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "Open the picture in a drawing program and save it again, or choose another "
                          "picture.")},
    ErrorPage{
        "picture-unreadable-icon", kIconNotValid, QT_TRANSLATE_NOOP("ErrorPages", "Icon file broken"),
        QT_TRANSLATE_NOOP("ErrorPages", "The icon file of the action in the red frame could not be read."),
        QT_TRANSLATE_NOOP("ErrorPages", "Choose another icon file.")},
    ErrorPage{
        "picture-unreadable-metafile", kMetafileNotValid,
        QT_TRANSLATE_NOOP("ErrorPages", "Drawing file broken"),
        QT_TRANSLATE_NOOP("ErrorPages", "The drawing file of the action in the red frame could not be read."),
        QT_TRANSLATE_NOOP("ErrorPages", "Choose another drawing file.")},
    ErrorPage{"file-unopened", kCannotOpenFile, QT_TRANSLATE_NOOP("ErrorPages", "File cannot be opened"),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "The action in the red frame wanted to read a file, but it could not be "
                                "opened."),
              QT_TRANSLATE_NOOP("ErrorPages",
                                "Check the file name in the action's values, and ask a grown-up whether you "
                                "may read that file.")},
    ErrorPage{
        "file-uncreated", kCannotCreateFile, QT_TRANSLATE_NOOP("ErrorPages", "File cannot be saved"),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "The action in the red frame wanted to save a picture, but the file could not "
                          "be made there."),
        QT_TRANSLATE_NOOP("ErrorPages",
                          "Check the file name in the action's values. Save into your own folder, and "
                          "ask a grown-up if the disk may be full.")},
    ErrorPage{
        "midi-unplayable", kMidiNotValid, QT_TRANSLATE_NOOP("ErrorPages", "Music file broken"),
        QT_TRANSLATE_NOOP("ErrorPages", "The music file of the action in the red frame could not be played."),
        QT_TRANSLATE_NOOP("ErrorPages", "Choose another music file, one that ends in .mid.")},
};

}  // namespace

// The span is a view of the table itself, not a copy. The table lives as long as the program, so a
// caller may keep the span or pointers to its entries. Entries come in the order they are written
// above, starting with "divide-by-zero", so moving one changes the order a caller sees when it
// walks through them. The length follows from the initialiser list, which means a new page needs
// no count to be updated.
std::span<const ErrorPage> errorPages() { return kPages; }

// Takes a message either bare or in a form that messageParts can split, and returns the page for
// it, or null when no entry matches, so callers must test the result before using it. The pointer
// leads into the table and stays valid for the rest of the program. Nothing in it refers to the
// argument, so the caller's string may go away as soon as the call returns. For example, a bare
// message equal to kFloatDivideByZero gives the first entry, "divide-by-zero".
const ErrorPage* findErrorPage(std::string_view message) {
  // A message can carry more than the fixed wording the table holds, and then a comparison of the
  // whole string would find nothing. So the split comes first and only its text part is looked up.
  // The result is kept in a named variable on purpose: the view made on the next line may point
  // into it, and it has to outlive the loop that reads that view. With the split written straight
  // into that expression, the view could be left pointing at a destroyed temporary.
  const std::optional<MessageParts> parts = messageParts(message);
  // An empty optional is not an error here: it means the message could not be split, and it is
  // then looked up whole. The explicit string_view gives both branches the same type, so the
  // choice yields a view and no string is built from the message. For example, if the split yields
  // a text equal to kExpressionError, that text alone is searched for, and the loop passes four
  // entries and stops at the fifth, "expression".
  const std::string_view text = parts ? std::string_view(parts->text) : message;
  // The entry must be bound by reference, because its address is what gets returned; a loop over
  // copies would return a pointer to a local that is already gone. The comparison goes by
  // characters, not by address, and is exact: a different case, an extra space or a translated
  // wording does not match. The first match wins, so if two entries had the same message, the
  // later one could never be found here, though errorPages would still list it. The scan is
  // linear, at most one comparison for each page.
  for (const ErrorPage& page : kPages)
    if (text == page.message) return &page;
  // Reached when the text equals no entry's message, for instance when a new error message is
  // introduced without a page in the table. Null keeps that case apart from a real page, where
  // falling back to some entry would give the child advice about a different error.
  return nullptr;
}

}  // namespace tuvik::ui
