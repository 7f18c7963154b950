/*
 * Runs the sale of a painting from changing offers to the payout. While _gambling is set, Update
 * draws a new price whenever its timer runs out. A click clears the flag, which fixes the price,
 * and starts SellRoutine, which counts that price down one bill at a time. It emits billPaid for
 * each bill and onSellAnimationDone once at the end, and ShowOffer switches the button between the
 * offer and the sold sign.
 */
#include "galleries/red_tree/view/sell_painting.h"

#include "core/helpers/hv_random.h"
#include "core/widgets/rect_helpers.h"
#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "engine/localisation/localized_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/open_close_animation.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr Vec2 kBillSize{64, 32};
constexpr float kBillRise = 30;                        // Canvas units.
constexpr float kSwell = 0.2f, kSwellSeconds = 0.15f;  // Of a new price.
constexpr Color kSoldSignColor = Color::Hex(0xC22C23);
constexpr TextStyle kPriceStyle{.font = Font::Title, .size = 40, .wrap = false, .minSize = 18};

}  // namespace

void SellPainting::StartGambling(const Bidding& bidding) {
  ShowOffer(true);
  _sold = false;
  _bidding = bidding;
  _gambling = true;
}

void SellPainting::Update() {
  if (!_gambling) return;
  _timer -= Time().Delta();
  if (_timer <= 0) {
    // The timer starts again from the full time and carries nothing over, so a frame of 3 seconds
    // with a change due every second still changes the price once.
    _timer = _bidding.timeBeforePriceChange;
    _paintingPrice = _bidding.NextPrice(_paintingPrice, SharedRandom());
    priceText->SetText(std::to_string(_paintingPrice));
  }
  // Counts from the last price change: the swell is 1 at the change, a scale of 1.2; after 0.075
  // seconds it is 0.5, a scale of 1.05; from 0.15 seconds on it is 0.
  const float swell = 1 - Clamp01((_bidding.timeBeforePriceChange - _timer) / kSwellSeconds);
  priceText->Object().SetLocalScale(Vec3(1 + kSwell * swell * swell));
}

void SellPainting::BtnAction_Sell() {
  // Clears the flag as it tests it, so a second click cannot sell the painting twice and a click
  // without an offer does nothing.
  if (!std::exchange(_gambling, false)) return;
  PlayOneShot(RedTreeSettings::Instance().Selling.sellSFX);
  soldText->Object().Get<LocalizedText>()->SetTerm("");
  soldText->SetText(std::to_string(_paintingPrice));
  ShowOffer(false);
  StartRoutine(SellRoutine());
}

void SellPainting::ShowOffer(bool show) const {
  button->SetInteractable(show);
  priceText->Object().SetActive(show);
  currencyIcon->SetActive(show);
  // The sign is reached as the parent of its text, so the text has to stay directly below it.
  soldText->Object().Parent()->SetActive(!show);
}

Task<> SellPainting::SellRoutine() {
  const SellPaintingConfig& config = RedTreeSettings::Instance().Selling;
  co_await WaitSeconds(config.payoutDelay);
  // A price of 3 shows 3, 2 and 1 and throws three bills. A price of 0 skips the loop, and with it
  // the division by the price, and goes straight to the sold text.
  for (int left = _paintingPrice; left > 0; --left) {
    PlayOneShot(config.coinSFX);
    ThrowBill();
    soldText->SetText(std::to_string(left));
    billPaid.Emit();
    // The total duration is shared among the bills: 1 second and a price of 50 leave 0.02 seconds
    // for each.
    co_await WaitSeconds(config.totalPayoutDuration / static_cast<float>(_paintingPrice));
  }
  soldText->Object().Get<LocalizedText>()->SetTerm("RedTreeCat/Sold");
  // Set before the signal, so that whoever listens finds the sale finished.
  _sold = true;
  onSellAnimationDone.Emit();
}

void SellPainting::ThrowBill() const {
  const SellPaintingConfig& config = RedTreeSettings::Instance().Selling;
  // The bill belongs to the canvas and not to the button, so the button has to lie under one.
  const Canvas& canvas = *Canvas::Of(Object());
  Image& image =
      AddImage(canvas.Object(), "DollarBill", Centered(kBillSize), Sprite::Load("red_tree/bill"));
  // Bills in flight must not catch touches meant for what lies beneath them.
  image.raycastTarget = false;
  SceneObject& bill = image.Object();

  const Rect tag = RectTransformExtensions::GetWorldRect(RectOf(*this));
  // Halving the range keeps the start within the tag: for a width of 200 it lies between 100 to
  // the left and 100 to the right of the centre.
  const float aside = DecorationRandom().Float(-tag.width, tag.width) / 2;
  const Vec3 start{tag.Center() + Vec2(aside, 0), 0};
  bill.SetPosition(start);
  bill.SetLocalEuler({0, 0, DecorationRandom().Float(0, 360)});
  // With no total to fly to, the bill just rises. Positions here are in the world, so the canvas
  // units are scaled: 30 at a factor of 2 is a rise of 60.
  const Vec3 end = totalMoneyUIText ? totalMoneyUIText->Position()
                                    : start + Vec3(0, kBillRise * canvas.ScaleFactor(), 0);
  TweenPosition(bill, end, config.dollarBillDuration)
      .SetDelay(config.dollarBillStartMoveDelay)
      .SetEase(config.dollarBillCurve)
      .OnComplete([&bill] { bill.Destroy(); });
}

SellPainting& AddSellButton(SceneObject& parent, const Placement& placement) {
  Button& button = AddButton(parent, "SellButton", placement, palette::kYellow);
  SceneObject& object = button.Object();
  object.SetActive(false);
  // ShowOffer disables the button while the sold sign on it is still to be read, so the disabled
  // look keeps its full alpha.
  button.SetLook({.disabled = kClear, .disabledAlpha = 1});
  auto& sell = object.Add<SellPainting>();
  sell.button = button;
  SceneObject& face = button.Face().Object();
  sell.priceText = AddText(face, "Price", "", kPriceStyle, Stretched({12, 54, 4, 4}));
  sell.currencyIcon = AddImage(face, "Currency", Anchored(anchor::kRight, {-14, 0}, {36, 36}),
                               Sprite::Load("red_tree/coin"))
                          .Object();

  SceneObject& sign = AddImage(object, "SoldSign", Stretched(), kSoldSignColor).Object();
  sign.SetActive(false);
  sign.Add<OpenCloseAnimation>(OpenCloseStyle{.openSeconds = 0.18f, .scale = 1.6f});
  sell.soldText = AddTermText(sign, "SoldText", "", kPriceStyle, Stretched({12, 4}));
  sell.soldText->SetColor(kWhite);
  button.clicked.Connect(sell, &SellPainting::BtnAction_Sell);
  return sell;
}

}  // namespace vlmr::RedTree
