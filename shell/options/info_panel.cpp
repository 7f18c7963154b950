/*
 * Builds the panel in two columns: pictures, title, version, description and newsletter in the
 * first, credits and links in the second. An InfoMenuLogic on the panel's body answers the
 * buttons, except for the review link, which goes to the OptionMenuLogic passed in.
 */
#include "shell/options/info_panel.h"

#include "engine/ui/layout_group.h"
#include "shell/game/game_manager.h"
#include "shell/options/info_menu_logic.h"
#include "shell/options/option_menu_logic.h"
#include "shell/options/panel.h"

namespace vlmr {
namespace {

Placement Block(float height) { return Centered({kPanelRowSize.x, height}); }

void AddGalleryPictures(SceneObject& column) {
  using enum GalleryType;
  constexpr float kSide = 92;
  SceneObject& row = AddRect(column, "Galleries", Block(kSide + 24)).Object();
  // Five pictures of 92 take 460 units, and what is left of the row is split into four gaps, so
  // that together they fill its width. Another picture in the list below means changing both the 5
  // and the 4.
  row.Add<Row>(LineStyle{.spacing = (kPanelRowSize.x - 5 * kSide) / 4});
  for (const GalleryType gallery : {TheStyle, ZeduzeDuraru, DarIrovUved, RedTree, Suprematism}) {
    SceneObject& frame = AddCard(row, "Frame", Centered(Vec2(kSide)));
    AddImage(frame, "Picture", Stretched(), GameManager::GetGameIconForGalleryType(gallery));
  }
}

void AddAbout(SceneObject& column, InfoMenuLogic& logic) {
  AddGalleryPictures(column);
  AddTermText(column, "GameTitle", "Global/GameTitle", Aligned(kHeadingStyle, TextAlign::Left),
              Block(52));
  // Starts out empty, because InfoMenuLogic::OnFirstFrame writes the text through this handle.
  logic.version =
      AddText(column, "Version", "", {.size = 18, .align = TextAlign::TopLeft}, Block(30));
  constexpr TextStyle kAboutStyle{
      .font = Font::Story, .size = 25, .align = TextAlign::TopLeft, .bold = true, .minSize = 18};
  AddTermText(column, "About", "Info/About", kAboutStyle, Block(206));
  AddRowButton(column, "SubscribeButton", "mail", "Info/Newsletter", palette::kYellow)
      .clicked.Connect(logic, &InfoMenuLogic::Subscribe);
}

// Its label is under its picture. It is there only when it leads somewhere.
Button& AddLink(SceneObject& row, std::string name, std::string_view icon, std::string term,
                const std::string& address) {
  Button& link = AddButton(row, std::move(name), Centered({122, 84}));
  SceneObject& face = link.Face().Object();
  AddImage(face, "Icon", Anchored(anchor::kTop, {0, -10}, {40, 40}), Icon(icon), palette::kInk);
  AddTermText(face, "Label", std::move(term), {.size = 17, .bold = true, .minSize = 13},
              Docked(Edge::Bottom, 26, {6, 6}));
  // An empty address hides the link but leaves it built, so callers can still connect and extend
  // the button they get back.
  link.Object().SetActive(!address.empty());
  return link;
}

void AddLinks(SceneObject& column, InfoMenuLogic& logic, OptionMenuLogic& options) {
  const LinkSettings& links = LinkSettings::Instance();
  SceneObject& row = AddRect(column, "Links", Block(84)).Object();
  row.Add<Row>(LineStyle{.spacing = 10, .align = anchor::kLeft});
  // The address is copied into this handler, while the other links read theirs from the settings
  // when they are clicked.
  AddLink(row, "WebsiteButton", "language", "Info/Website", links.Website)
      .clicked.Connect(logic, [&logic, address = links.Website] { logic.GoToUrl(address); });
  Button& store = AddLink(row, "StoreButton", "store", "Info/Store", links.StorePage);
  // The name has to match the one that AddLink gives its picture, since the result is dereferenced
  // at once.
  store.Object().Add<StoreLogic>(*store.Object().Find("Icon")->Get<Image>(), Icon("store"));
  store.clicked.Connect(logic, &InfoMenuLogic::GoToAppPage);
  // Depends on the store's address like the link before it, because that is what ShowRateAlert
  // passes on.
  AddLink(row, "ReviewButton", "star", "Info/Review", links.StorePage)
      .clicked.Connect(options, &OptionMenuLogic::ShowRateAlert);
  AddLink(row, "CompanyButton", "wall", "Info/MoreGames", links.DeveloperPage)
      .clicked.Connect(logic, &InfoMenuLogic::GoToCompanyPage);
}

}  // namespace

OpenCloseAnimation& AddInfoPanel(SceneObject& parent, OptionMenuLogic& options) {
  const Panel panel = AddPanel(parent, "InfoPanel", "Info/Heading", palette::kBlue, {});
  // Must exist before the columns are filled, since both of them connect buttons to it.
  auto& logic = panel.body.Add<InfoMenuLogic>();
  AddAbout(AddPanelColumn(panel, "Museum"), logic);

  SceneObject& column = AddPanelColumn(panel, "Makers");
  constexpr TextStyle kCreditsStyle{
      .size = 20, .align = TextAlign::TopLeft, .minSize = 14, .lineSpacing = 1.45f};
  AddTermText(column, "Credits", "Info/Credits", kCreditsStyle, Block(414));
  AddLinks(column, logic, options);
  return panel.animation;
}

}  // namespace vlmr
