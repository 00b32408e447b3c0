/*
 * Runs one ball's cell in the store. initGrid fills it from the ball's data and must come first,
 * because the other methods work with the id and price it stores. Ownership, the coin balance and
 * the ball in play live in the game config; the cell keeps only its own in-use flag and badges.
 * Selecting a ball and putting it in play go through the page manager, while the store layer shows
 * the preview and the message for too few coins.
 */
#include "basketball/arcade/Arcade_BallGridItem.h"

#include <string>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_StoreLayerManager.h"
#include "basketball/arcade/Arcade_StorePageManager.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

const sv::Color kLeather{0.95f, 0.5f, 0.15f};

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

bool Arcade_BallGridItem::Owned() const {
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  return config && config->HasBall(itemData.id);
}

void Arcade_BallGridItem::initGrid(const BallConfig& data) {
  // Stored before anything else, since Owned reads the id from itemData.
  itemData = data;
  if (coinText) coinText->SetText(std::to_string(data.price));
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  // No ball picture is authored: the item shows the ball's leather tinted by its skin.
  if (ballImage && config && data.id >= 1 &&
      data.id <= static_cast<int>(config->ballMaterials.size())) {
    // Ids count from 1 and the materials from 0, so ball 1 takes ballMaterials[0]. The channels
    // are multiplied: a tint of {0.5, 1, 1} turns the leather into {0.475, 0.5, 0.15}.
    const sv::Color& tint = config->ballMaterials[data.id - 1]->color;
    ballImage->SetColor({kLeather.r * tint.r, kLeather.g * tint.g, kLeather.b * tint.b});
  }
  // Owned is true only when the config exists, so config can be used here without another test.
  if (Owned()) SetInUse(data.id == config->GetInUsingBall());
}

void Arcade_BallGridItem::SetInUse(bool isUse) {
  isInUsing = isUse;
  // A ball that is not owned keeps its price badge, so the badges are left as they are.
  if (!Owned()) return;
  // Only true writes to the config; false changes just this cell and leaves the stored choice
  // alone.
  if (isUse) Arcade_BSKGameConfig::s_Instance->UsingBall(itemData.id);
  Show(inuseImage, isUse);
  Show(useImage, !isUse);
  Show(coinImage, false);
}

void Arcade_BallGridItem::SetSelect(bool isSelect) {
  if (isSelect) {
    if (Arcade_StoreLayerManager* layer = Arcade_StoreLayerManager::s_instance.get()) {
      layer->UpdateBall(itemData.id);
    }
  }
  Show(selectImage, isSelect);
}

void Arcade_BallGridItem::OnClick() {
  if (Arcade_StorePageManager* pages = Arcade_StorePageManager::s_instance.get()) {
    pages->SelectBall(itemData.id);
  }
  if (Arcade_StoreLayerManager* layer = Arcade_StoreLayerManager::s_instance.get()) {
    layer->UpdateBall(itemData.id);
  }
}

void Arcade_BallGridItem::BuyBall() {
  LayerKit::Click();
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  // The ownership test keeps a second press from charging for the same ball again.
  if (!config || Owned()) return;
  // A balance equal to the price is enough: 300 coins buy a ball of 300 and leave 0.
  if (config->GetCoin() < itemData.price) {
    if (Arcade_StoreLayerManager* layer = Arcade_StoreLayerManager::s_instance.get()) {
      layer->ShowMessage();
    }
    return;
  }
  config->AddCoin(-itemData.price);
  config->AddBall(itemData.id);
  // Must follow AddBall, because SetInUse returns early for a ball not yet owned and the price
  // badge would stay. The new ball gets its use button but is not put in play.
  SetInUse(false);
}

void Arcade_BallGridItem::UseBall() {
  LayerKit::Click();
  if (!Owned() || isInUsing) return;
  if (Arcade_StorePageManager* pages = Arcade_StorePageManager::s_instance.get()) {
    pages->SetBallInuse(itemData.id);
  }
}

const sv::MethodTable& Arcade_BallGridItem::Methods() const {
  using M = Arcade_BallGridItem;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("BuyBall", &M::BuyBall)
                                           .Add("UseBall", &M::UseBall)
                                           .Add("OnClick", &M::OnClick);
  return table;
}

}  // namespace arcade
