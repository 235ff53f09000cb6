/*
 * Builds the program, shows its window and runs the event loop until exit.
 */
#include "program.h"

int main(int argc, char *argv[]) {
  Program program(argc, argv);
  program.window().show();
  return QApplication::exec();
}
