/*
 * Holds one process-wide function pointer and calls it on each request, so the host is looked up
 * afresh and never cached here.
 */
#include "baseball/foundation/save/GameHost.h"

namespace baseball {
namespace {

GameHost::Locator locator = nullptr;

}  // namespace

GameHost* GameHost::Current() { return locator ? locator() : nullptr; }

void GameHost::SetLocator(Locator found) { locator = found; }

}  // namespace baseball
