#pragma once
// A sealed run: a program written by someone else (a classmate's in the
// gallery, a downloaded one in the file manager's thumbnailer) runs in a
// private copy of its folder and reads nothing from outside it.

#include <string>

namespace tuvik {

struct Seal {
  // Pictures, sounds and programs are found only by names inside the
  // current folder.
  bool on = false;
  // What a thumbnail may not do at all: Save Image to File, Play Sound and
  // calling another program file do nothing.
  bool savesPictures = true;
  bool playsSounds = true;
  bool callsPrograms = true;
};

// The seal of the running process; all open outside a sealed run.
Seal& seal();

// Whether a picture, sound or program file named `name` may be read: any
// name outside a sealed run; inside one, only a relative name without a
// ".." part, so it stays in the current folder.
bool mayReadFile(const std::string& name);

// Copies the regular files of folder `from` that this user can read (no
// links, no folders, no pipes) into the existing folder `to`. False when
// `from` cannot be listed.
bool copyReadableFiles(const std::string& from, const std::string& to);

// A new folder only this user can enter, under the temporary folder;
// empty when none could be made.
std::string makePrivateFolder(const char* prefix);

}  // namespace tuvik
