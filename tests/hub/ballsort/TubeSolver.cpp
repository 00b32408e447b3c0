/*
 * Finds a shortest solution by breadth-first search over packed tube states. Encode turns the
 * letters into small codes, and Pack and Key turn a state into one number for the map of visited
 * states. Solve takes states from a queue in order of distance, tries each move of a top ball, and
 * records how a new state was reached. From the first won state it walks those records back to the
 * start.
 */
#include "tests/hub/ballsort/TubeSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace hub::test {
namespace {

constexpr size_t kCapacity = TubeSolver::kCapacity;
// A state packs into 64 bits: a tube is kCapacity slots of 3 bits (0 for no ball), bottom
// first, so at most five tubes.
constexpr size_t kMaxTubes = 5;
// Three bits hold the codes 1 to 7 beside 0 for no ball. Four slots make 12 bits a tube, and five
// tubes 60 of the 64 bits.
constexpr int kSlotBits = 3;
constexpr int kTubeBits = kSlotBits * static_cast<int>(kCapacity);
using Packed = uint64_t;

struct Tubes {
  std::array<uint32_t, kMaxTubes> tube{};
  int count = 0;
};

uint32_t Slot(uint32_t tube, size_t n) { return (tube >> (kSlotBits * n)) & 7u; }

// Counts up to the first free slot, which is right because balls are added and taken at the top
// and leave no gaps.
size_t Height(uint32_t tube) {
  size_t n = 0;
  while (n < kCapacity && Slot(tube, n) != 0) ++n;
  return n;
}

Packed Pack(const Tubes& t) {
  Packed packed = 0;
  // Widened before the shift, because the fifth tube moves up by 48 bits, more than its own 32-bit
  // type has.
  for (int i = 0; i < t.count; ++i) packed |= static_cast<Packed>(t.tube[i]) << (kTubeBits * i);
  return packed;
}

// The count is passed in because empty tubes pack to zero and cannot be told from tubes that do
// not exist.
Tubes Unpack(Packed packed, int count) {
  Tubes t;
  t.count = count;
  for (int i = 0; i < count; ++i) t.tube[i] = (packed >> (kTubeBits * i)) & ((1u << kTubeBits) - 1);
  return t;
}

// Tubes that only trade places make the same puzzle: states are known by their sorted tubes.
Packed Key(Tubes t) {
  // Sorts just the tubes in use, so the unused zeros stay behind them. The state is a copy, and
  // the caller's order is kept.
  std::sort(t.tube.begin(), t.tube.begin() + t.count);
  return Pack(t);
}

// A partly filled tube neither helps nor hurts, but a full one of mixed kinds rules out the win at
// once.
bool Won(const Tubes& t) {
  int full = 0;
  int empty = 0;
  for (int i = 0; i < t.count; ++i) {
    const size_t height = Height(t.tube[i]);
    if (height == kCapacity) {
      for (size_t n = 1; n < kCapacity; ++n) {
        if (Slot(t.tube[i], n) != Slot(t.tube[i], 0)) return false;
      }
      ++full;
    }
    empty += height == 0;
  }
  return full == 3 && empty == 1;
}

// Letters become codes 1.. in order of first appearance.
Tubes Encode(const TubeSolver::State& state) {
  std::string letters;
  Tubes t;
  t.count = static_cast<int>(state.size());
  for (size_t i = 0; i < state.size(); ++i) {
    for (size_t n = 0; n < state[i].size(); ++n) {
      size_t code = letters.find(state[i][n]);
      if (code == std::string::npos) letters += state[i][n], code = letters.size() - 1;
      // "RRRB" as the first tube gives the codes 1, 1, 1, 2 and packs to 1 + 8 + 64 + 1024 = 1097.
      // The codes fit their bits with up to seven kinds and four balls a tube.
      t.tube[i] |= static_cast<uint32_t>(code + 1) << (kSlotBits * n);
    }
  }
  return t;
}

}  // namespace

std::optional<std::vector<TubeSolver::Move>> TubeSolver::Solve(const State& start) {
  if (start.size() > kMaxTubes) return std::nullopt;
  // How each state was first reached: from which state (as it was laid out) by which move.
  struct Visit {
    // The layout is kept beside the sorted key because moves name tubes by position, and sorting
    // loses the positions.
    Packed tubes;
    Packed parent;
    Move move;
  };
  const Tubes first = Encode(start);
  const int count = first.count;
  // The start has the move -1, -1, which ends the walk back. A start that is already won gives an
  // empty list.
  std::unordered_map<Packed, Visit> visits{{Key(first), {Pack(first), Key(first), {-1, -1}}}};
  std::deque<Packed> queue{Key(first)};
  while (!queue.empty()) {
    const Packed key = queue.front();
    queue.pop_front();
    const Tubes at = Unpack(visits.at(key).tubes, count);
    if (Won(at)) {
      std::vector<Move> moves;
      for (Packed k = key; visits.at(k).move.from >= 0; k = visits.at(k).parent) {
        moves.push_back(visits.at(k).move);
      }
      std::reverse(moves.begin(), moves.end());
      return moves;
    }
    for (int from = 0; from < count; ++from) {
      const size_t height = Height(at.tube[from]);
      if (height == 0) continue;
      const uint32_t ball = Slot(at.tube[from], height - 1);
      for (int to = 0; to < count; ++to) {
        const size_t room = Height(at.tube[to]);
        if (from == to || room >= kCapacity) continue;
        Tubes next = at;
        next.tube[from] &= ~(7u << (kSlotBits * (height - 1)));
        // The target slot is 0 up to now, so OR is enough to set it.
        next.tube[to] |= ball << (kSlotBits * room);
        // The map takes a key only once, so a state keeps the first way it was reached, which is
        // also a shortest one.
        if (visits.emplace(Key(next), Visit{Pack(next), key, {from, to}}).second) {
          queue.push_back(Key(next));
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace hub::test
