#pragma once
#include <string>

#include "baseball/foundation/save/OrderedDict.h"
#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/save/Stats.h"

namespace baseball {

// A player given by id or by the id's decimal text, the key of a DictionaryOfStats.
class PlayerKey {
 public:
  PlayerKey(int id) : text_(std::to_string(id)) {}
  PlayerKey(std::string text) : text_(std::move(text)) {}
  PlayerKey(const char* text) : text_(text) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Each player's statistics, keyed by player id as decimal text; absent players read as 0.
class DictionaryOfStats {
 public:
  OrderedDict<Stats> Items;

  int Get(const PlayerKey& player, const StatName& stat) const;
  // Creates an empty Stats for a new player first.
  void Set(const PlayerKey& player, const StatName& stat, int value);
  void AddTo(const PlayerKey& player, const StatName& stat, int value);

  static const MemberList<DictionaryOfStats>& Members();
};

}  // namespace baseball
