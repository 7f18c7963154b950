// What the buttons of the info panel do, and where they lead.
#pragma once

#include <string>

#include "core/singletons/singleton_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vlmr {

class Image;
class Text;

// An empty address means that there is no such page.
struct LinkSettings final : SingletonAsset<LinkSettings> {
  static constexpr auto kFile = "settings/links.json";

  std::string StorePage;
  std::string DeveloperPage;
  std::string Website;
  VLMR_FIELDS(StorePage, DeveloperPage, Website)
};

class InfoMenuLogic final : public Component {
 public:
  void GoToUrl(const std::string& url);
  void GoToAppPage() { GoToUrl(LinkSettings::Instance().StorePage); }
  void GoToReviewPage() { GoToAppPage(); }
  void GoToCompanyPage() { GoToUrl(LinkSettings::Instance().DeveloperPage); }
  void Subscribe();

  void OnFirstFrame() override;

  Handle<Text> version;
};

// Shows the badge of the store that the game comes from.
class StoreLogic final : public Component {
 public:
  StoreLogic(Image& storeIconContainer, Sprite storeIcon);

  void OnCreate() override;

 private:
  Handle<Image> _storeIconContainer;
  Sprite _storeIcon;
};

}  // namespace vlmr
