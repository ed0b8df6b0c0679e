#pragma once
// The subcommands of tuvik-cli. Each returns the process exit status:
// 0 done, 1 an error ended the work, 2 bad arguments or unreadable input.

#include <vector>

#include "model/program.h"

namespace tuvik::cli {

struct Command {
  const char* name;
  int (*run)(int argc, char** argv);
};

int Eval(int argc, char** argv);
int List(int argc, char** argv);
int Convert(int argc, char** argv);
int Run(int argc, char** argv);
int Gallery(int argc, char** argv);

const std::vector<Command>& Commands();

// Reads a program file into a fresh program; false after telling stderr why.
bool ReadProgramFile(const char* fileName, Kids_Program& program);

}  // namespace tuvik::cli
