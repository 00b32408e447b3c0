/*
 * Hands the arguments to the runner and returns its exit code.
 */
#include "app/Runner.h"

int main(int argc, char** argv) { return slugvane::Runner::Main(argc, argv); }
