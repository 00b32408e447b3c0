/*
 * Loads the reward packs and draws one item from a pack. Read stores the item columns as checked
 * cells, SetRows parses them into the number arrays, and PickReward works on those arrays alone.
 * GetReward only adds the random draw, so PickReward gives a repeatable result for a given r.
 */
#include "baseball/foundation/tables/RewardsPackDataList.h"

#include <string>

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"
#include "platform/math/Random.h"

namespace baseball {
namespace {

// Column names count from 1 and k from 0: k 0 with "Prob" gives "Item1Prob".
std::string Column(int k, const char* what) { return "Item" + std::to_string(k + 1) + what; }

// Parses one kind of column for all items of a row; the member pointer selects the cell and what
// must name the same column, as it goes into the error place.
template <class T, class Parse>
void ParseItems(int row, const std::array<RewardsPackItem, 9>& items, Cell RewardsPackItem::*cell,
                const char* what, std::array<T, 9>& out, Parse parse) {
  for (int k = 0; k < RewardsPackDataList::ItemCount; ++k) {
    std::string column = Column(k, what);
    out[k] = parse(items[k].*cell, TableCell::Place{RewardsPackDataList::Name, row, column});
  }
}

}  // namespace

void RewardsPackDataListRewardsPackData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("ID", ID, kId, RowReader::Presence::Required);
  for (int k = 0; k < RewardsPackDataList::ItemCount; ++k) {
    row.IntText(Column(k, "Type").c_str(), item[k].type, kKind);
    row.IntText(Column(k, "Id").c_str(), item[k].id, kId);
    row.IntText(Column(k, "No").c_str(), item[k].no, kAmount);
    row.FloatText(Column(k, "Prob").c_str(), item[k].prob, kShare);
  }
}

void RewardsPackDataList::SetRows(std::vector<Row> rows) {
  auto parseFloat = [](const Cell& c, const TableCell::Place& p) { return TableCell::Float(c, p); };
  auto parseInt = [](const Cell& c, const TableCell::Place& p) { return TableCell::Int(c, p); };
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    int r = static_cast<int>(i);
    ParseItems(r, row.item, &RewardsPackItem::prob, "Prob", row.itemProb, parseFloat);
    ParseItems(r, row.item, &RewardsPackItem::id, "Id", row.itemId, parseInt);
    ParseItems(r, row.item, &RewardsPackItem::no, "No", row.itemNum, parseInt);
    ParseItems(r, row.item, &RewardsPackItem::type, "Type", row.itemType, parseInt);
  }
  // An item that fails to parse raises before this move, so the earlier packs stay in place.
  RewardsPackData = std::move(rows);
}

RewardData RewardsPackDataList::GetReward(int num) const {
  return PickReward(num, sv::Random::Range(0.0f, 1.0f));
}

RewardData RewardsPackDataList::PickReward(int num, float r) const {
  // Pack 10 and pack 110 both read position 9.
  const Row& row = TableCell::RowAt(RewardsPackData, Position(num));
  int pick = ItemCount - 1;
  float sum = 0;
  for (int k = 0; k < ItemCount - 1; ++k) {
    sum += row.itemProb[k];
    // With weights 0.5 and 0.3 first, r 0.5 is not below the sum 0.5 but is below 0.8, so the
    // second item is picked. The strict comparison also keeps an item of weight 0 from being
    // picked. The ninth weight is not consulted: that item takes whatever the first eight leave,
    // including rounding gaps and r 1.0 when the sum is 1.
    if (r < sum) {
      pick = k;
      break;
    }
  }
  return RewardData{row.itemType[pick], row.itemId[pick], row.itemNum[pick]};
}

}  // namespace baseball
