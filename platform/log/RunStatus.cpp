/*
 * Holds one process-wide exit code; once it is nonzero, Raise ignores later codes until Clear.
 */
#include "platform/log/RunStatus.h"

namespace sv {
namespace {

int& Code() {
  static int code = 0;
  return code;
}

}  // namespace

void RunStatus::Raise(int code) {
  if (Code() == 0) Code() = code;
}

int RunStatus::code() { return Code(); }

void RunStatus::Clear() { Code() = 0; }

}  // namespace sv
