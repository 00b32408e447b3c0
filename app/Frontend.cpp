/*
 * Keeps one factory in a function-local static, built on first use, so SetFactory has to run
 * before Make for a frontend to be created.
 */
#include "app/Frontend.h"

namespace slugvane {
namespace {
Frontend::Factory& TheFactory() {
  static Frontend::Factory factory;
  return factory;
}
}  // namespace

void Frontend::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

std::unique_ptr<Frontend> Frontend::Make(const Options& options, std::string& error) {
  if (!TheFactory()) {
    if (!options.headless || options.screenshot) error = "this build has no drawing";
    return nullptr;
  }
  return TheFactory()(options, error);
}

}  // namespace slugvane
