#pragma once
// The subcommands of tuvik-cli. Each returns the process exit status:
// 0 done, 1 an error ended the work, 2 bad arguments or unreadable input.

#include <vector>

#include "model/program.h"

namespace tuvik::cli {

struct Subcommand {
  const char* name;
  int (*run)(int argc, char** argv);
};

int eval(int argc, char** argv);
int list(int argc, char** argv);
int convert(int argc, char** argv);
int run(int argc, char** argv);
int gallery(int argc, char** argv);
int thumbnail(int argc, char** argv);

const std::vector<Subcommand>& subcommands();

// Reads a program file into a fresh program; false after telling stderr why.
bool readProgramFile(const char* fileName, Program& program);

}  // namespace tuvik::cli
