#include "tests/hub/ballsort/Photo.h"
#include "tests/hub/dragsort/DragSortFixture.h"

namespace hub::test {
namespace {

// The first layout seen from above: "RR.", "GGR", "BBB", "..G", each piece with its number.
TEST_F(DragSortTest, TheFirstLayoutShowsTheGridOfNumberedPieces) {
  Photo photo;
  Enter(0);
  ASSERT_TRUE(photo.Take(t, "dragsort.png"));
  const sv::Vector2 size{40, 40};
  EXPECT_GT(photo.Count(At(0, 0), size, Photo::Red), 500);
  EXPECT_GT(photo.Count(At(0, 0), size, Photo::White), 20) << "its number";
  EXPECT_GT(photo.Count(At(1, 0), size, Photo::Green), 500);
  EXPECT_GT(photo.Count(At(2, 1), size, Photo::Blue), 500);
  EXPECT_EQ(photo.Count(At(0, 2), size, Photo::Red) + photo.Count(At(3, 0), size, Photo::Green), 0)
      << "free places";
  EXPECT_FALSE(NextShown());
}

}  // namespace
}  // namespace hub::test
