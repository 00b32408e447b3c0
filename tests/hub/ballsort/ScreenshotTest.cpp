/*
 * Takes a picture of the first layout of each ball sort and counts pixels of a colour around the
 * places where balls should be. The layout fixtures load the scene and give the screen points, so
 * the checks follow the scene's own slots instead of fixed coordinates, except for the level
 * label. The bounds are loose, since they ask for the right colour and not for an exact picture.
 */
#include "hub/ballsort/TubeCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/hub/ballsort/Photo.h"
#include "tests/hub/ballsort/PointerPath.h"
#include "tests/hub/ballsort/RowSortFixture.h"
#include "tests/hub/ballsort/TubeSortFixture.h"

namespace hub::test {
namespace {

// The first tube layout: "RRR", "BBBB", "YYYY", "R", each ball with its number on it.
TEST_F(TubeSortTest, TheFirstLayoutShowsFourTubesOfNumberedBalls) {
  Photo photo;
  Enter(0);
  ASSERT_TRUE(photo.Take(t, "ballsort_tubes.png"));
  const auto ball = [this](int tube, size_t place) {
    // Places count from 0 here but place holders from 1, so ball(1, 3) is the fourth holder, the
    // top of the second tube.
    return OnScreen(Tube(tube).placeHolder(place + 1)->transform()->position());
  };
  const sv::Vector2 size{40, 40};
  EXPECT_GT(photo.Count(ball(0, 0), size, Photo::Red), 500) << "a red ball at the bottom";
  EXPECT_GT(photo.Count(ball(0, 0), size, Photo::White), 20) << "its number";
  EXPECT_GT(photo.Count(ball(1, 3), size, Photo::Blue), 500) << "a blue ball on top";
  EXPECT_GT(photo.Count(ball(2, 2), size, Photo::Yellow), 500) << "a yellow ball";
  EXPECT_GT(photo.Count(ball(3, 0), size, Photo::Red), 500) << "the last red ball";
  // The last tube holds one red ball, so its third place must show no red at all.
  EXPECT_EQ(photo.Count(ball(3, 2), size, Photo::Red), 0) << "room in the last tube";
  EXPECT_GT(photo.Count({270, 904}, {200, 40}, Photo::White), 150) << "the level label";
}

// The first row layout: "RRRB", "BBB.", "YYYY", "R...".
TEST_F(RowSortTest, TheFirstLayoutShowsRowsOfBallsAndFreeSlots) {
  Photo photo;
  Enter(0);
  ASSERT_TRUE(photo.Take(t, "ballsort_rows.png"));
  const sv::Vector2 size{40, 40};
  EXPECT_GT(photo.Count(AtSlot(0, 0), size, Photo::Red), 500);
  EXPECT_GT(photo.Count(AtSlot(0, 3), size, Photo::Blue), 500);
  EXPECT_GT(photo.Count(AtSlot(2, 1), size, Photo::Yellow), 500);
  // Counts cannot be negative, so a sum of 0 means both are 0. Each free slot is checked for the
  // colour of the balls in its own row.
  EXPECT_EQ(
      photo.Count(AtSlot(3, 2), size, Photo::Red) + photo.Count(AtSlot(1, 3), size, Photo::Blue), 0)
      << "free slots";
}

}  // namespace
}  // namespace hub::test
