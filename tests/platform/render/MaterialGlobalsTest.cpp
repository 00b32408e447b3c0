#include <gtest/gtest.h>

#include "platform/render/GeneratedTextures.h"
#include "platform/render/Material.h"

namespace sv {
namespace {

// A material reads a global value where it sets none of its own; its own value wins, and a
// name set nowhere reads 0 or no texture.
TEST(MaterialGlobals, AMaterialReadsTheGlobalValueUnlessItSetsItsOwn) {
  Material::SetGlobalFloat("_TestTile", 4);
  Material plain;
  Material own;
  own.SetFloat("_TestTile", 2);
  EXPECT_FLOAT_EQ(plain.GetFloat("_TestTile"), 4);
  EXPECT_FLOAT_EQ(own.GetFloat("_TestTile"), 2);
  EXPECT_FLOAT_EQ(plain.GetFloat("_TestNeverSet"), 0);
  Material::SetGlobalFloat("_TestTile", 5);
  EXPECT_FLOAT_EQ(plain.GetFloat("_TestTile"), 5) << "a later global value is read at once";

  const TexturePtr bump = GeneratedTextures::Solid({10, 20, 30, 255});
  Material::SetGlobalTexture("_TestBump", bump);
  EXPECT_EQ(plain.GetTexture("_TestBump"), bump);
  EXPECT_EQ(plain.GetTexture("_TestNoBump"), nullptr);
  plain.mainTexture = GeneratedTextures::Solid({1, 1, 1, 255});
  EXPECT_EQ(plain.GetTexture("_MainTex"), plain.mainTexture) << "the main texture is the material's own";
}

}  // namespace
}  // namespace sv
