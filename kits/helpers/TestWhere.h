#pragma once

namespace kits {

// An empty generic class, kept for the developer test scenes.
template <typename T>
class TestWhere {};

}  // namespace kits
