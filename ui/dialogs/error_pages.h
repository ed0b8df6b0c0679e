#pragma once
// The guide's pages about the messages a run can show: for each message,
// what happened and what to try, in words a young child can follow. A
// message that carries a name or a number is recognised by its template.

#include <span>
#include <string_view>

namespace tuvik::ui {

struct ErrorPage {
  const char* key;      // a short stable name of the page
  const char* message;  // the message's text, or its template (base/messages.h)
  const char* title;    // the page's name in the guide's list
  const char* happened;
  const char* toTry;
};

// One row per message a run can show; translated through the
// "ErrorPages" context.
std::span<const ErrorPage> errorPages();
// The page of `message`, nullptr when none is about it.
const ErrorPage* findErrorPage(std::string_view message);

}  // namespace tuvik::ui
