#pragma once
#include <string>

namespace kits {

// Warnings of the header-only helpers, kept out of their templates.
void LogHelperWarning(const std::string& text);

}  // namespace kits
