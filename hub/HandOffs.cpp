#include "hub/HandOffs.h"

#include <array>
#include <string>

#include "platform/log/Debug.h"

namespace hub {
namespace {

bool Valid(int game, const char* use) {
  if (HandOffs::InChain(game)) return true;
  sv::Debug::LogError(std::string(use) + ": game " + std::to_string(game) +
                      " is not in the chain (1.." + std::to_string(HandOffs::kLastGame) + ")");
  return false;
}

}  // namespace

HandOffs::Row& HandOffs::RowOf(int game) {
  static std::array<Row, kLastGame + 1> rows;  // by game number; slot 0 stays empty
  return rows[game];
}

void HandOffs::Put(int game, Row row) {
  if (Valid(game, "hand-off registration")) RowOf(game) = std::move(row);
}

void HandOffs::Unregister(int game) {
  if (Valid(game, "hand-off removal")) RowOf(game) = Row{};
}

bool HandOffs::Live(int game) {
  if (!InChain(game)) return false;
  const Row& row = RowOf(game);
  return row.live && row.live();
}

bool HandOffs::Run(int game) {
  if (!Live(game)) return false;
  // A copy, so a row that is registered again while it runs stays whole for this call.
  std::function<void()> handOff = RowOf(game).handOff;
  handOff();
  return true;
}

}  // namespace hub
