/*
 * Turns a bone into its object path by climbing parents up to the root, and a name back into its
 * bone by searching the name table.
 */
#include "platform/figure/FigureBone.h"

namespace sv {

std::string FigureBones::Path(FigureBone bone) {
  std::string path(Name(bone));
  for (FigureBone b = bone; b != FigureBone::Root;) {
    b = Parent(b);
    path = std::string(Name(b)) + "/" + path;
  }
  return path;
}

bool FigureBones::Find(std::string_view name, FigureBone& bone) {
  for (int i = 0; i < kFigureBoneCount; ++i) {
    if (kNames[i] == name) {
      bone = At(i);
      return true;
    }
  }
  // The caller's bone is left as it was.
  return false;
}

}  // namespace sv
