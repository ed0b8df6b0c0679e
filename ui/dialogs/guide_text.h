#pragma once
// The words of the command guide: for every command a few plain sentences
// a young child can follow, and what its values mean. The command's name is
// not here; it is the palette hint of the command table.

#include <QtGlobal>
#include <cstdint>
#include <span>

namespace tuvik::ui {

struct GuideText {
  int32_t code;
  const char* words;   // one to three short sentences
  const char* values;  // what the values mean, with an example; "" for none
};

// One row per command, in ascending code order.
std::span<const GuideText> guideTexts();
// nullptr for a number that is no command.
const GuideText* findGuideText(int32_t code);

struct GuideSection {
  const char* title;
  const char* words;
};

// The first page of the guide.
inline constexpr const char* kGettingStartedTitle = QT_TRANSLATE_NOOP("GuideStart", "Getting started");
std::span<const GuideSection> gettingStarted();

}  // namespace tuvik::ui
