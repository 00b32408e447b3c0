#include "platform/render/PngFile.h"

#include <stb_image_write.h>

#include "platform/log/Debug.h"

namespace sv {

bool PngFile::Write(const std::string& path, int width, int height,
                    const std::vector<Color32>& bottomUp) {
  if (width <= 0 || height <= 0 || bottomUp.size() != static_cast<size_t>(width) * height) {
    Debug::LogError("PngFile: no picture to write to " + path);
    return false;
  }
  // A negative stride from the last row walks the rows top-down without a copy.
  const Color32* top = bottomUp.data() + static_cast<size_t>(height - 1) * width;
  const int stride = -static_cast<int>(width * sizeof(Color32));
  if (!stbi_write_png(path.c_str(), width, height, 4, top, stride)) {
    Debug::LogError("PngFile: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace sv
