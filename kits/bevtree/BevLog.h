#pragma once

namespace kits {

// The warnings of the behaviour-tree kit, kept out of the templates.
void LogChildNodesFull();
void LogTooMuchChildren();

}  // namespace kits
