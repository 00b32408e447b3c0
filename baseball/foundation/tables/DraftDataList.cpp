/*
 * Loads the draft packs and answers type and price lookups on them. Read copies one row's
 * attributes and keeps the weight lists as text; SetRows then turns those texts into numbers, row
 * by row, before the rows become Drafts. GetType and GetPrice read whatever Drafts holds, so
 * SetRows has to run first.
 */
#include "baseball/foundation/tables/DraftDataList.h"

#include <array>

#include "baseball/foundation/common/NumberText.h"
#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {
namespace {

struct WeightList {
  const char* column;
  std::optional<std::string> DraftData::*text;
  std::optional<std::vector<float>> DraftData::*weights;
};

// Ties each column name to its text field and its parsed field. Read and ParseWeights both walk
// this table, so a list added here is read, parsed and named in errors alike.
constexpr std::array<WeightList, 4> kWeightLists{{
    {"firstProbabilityArray", &DraftData::firstProbabilityArray, &DraftData::firstProbability},
    {"threeDaysProbabilityArray", &DraftData::threeDaysProbabilityArray,
     &DraftData::threeDaysProbability},
    {"dayFirstProbabilityArray", &DraftData::dayFirstProbabilityArray,
     &DraftData::dayFirstProbability},
    {"normalProbabilityArray", &DraftData::normalProbabilityArray, &DraftData::normalProbability},
}};

// The first weight list of the row that does not parse, or none.
const WeightList* ParseWeights(DraftData& row) {
  for (const WeightList& list : kWeightLists) {
    const auto& text = row.*list.text;
    if (!text) continue;
    row.*list.weights = NumberText::FloatList(*text);
    // The first bad list ends the parse, so the lists after it in kWeightLists stay unparsed.
    if (!(row.*list.weights)) return &list;
  }
  return nullptr;
}

}  // namespace

bool DraftData::Init() { return ParseWeights(*this) == nullptr; }

void DraftData::Read(const RowReader& row) {
  using namespace ranges;
  row.Int("id", id, kId);
  row.Text("name", name);
  row.Text("description", description);
  for (const WeightList& list : kWeightLists) row.Text(list.column, this->*list.text);
  row.Int("priceType", priceType, kKind);
  row.Int("price", price, kAmount);
}

void DraftDataList::SetRows(std::vector<DraftData> rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (const WeightList* bad = ParseWeights(rows[i])) {
      TableCell::Fail(TableCell::Place{Name, static_cast<int>(i), bad->column},
                      "\"" + *(rows[i].*bad->text) + "\" is not a list of decimal weights");
    }
  }
  // Moved in only after the loop, so a malformed list raises while Drafts still holds its earlier
  // rows.
  Drafts = std::move(rows);
}

int DraftDataList::GetType(int num) const { return TableCell::RowAt(Drafts, num - 1).priceType; }

int DraftDataList::GetPrice(int num) const { return TableCell::RowAt(Drafts, num - 1).price; }

}  // namespace baseball
