/*
 * Builds the two money panels and plays an auction's reckoning on the larger one. Both factories
 * lay out a card as a column of labelled amounts and keep handles to the lines in a FinancialData,
 * whose methods afterwards change texts and switch lines on and off. ShowAuctionResults is a
 * coroutine that hides the lines, brings them back one step at a time and hands the new bank total
 * to the caller before it closes the panel. It uses every line and both dividers, so it needs the
 * panel from AddResultsPanel.
 */
#include "galleries/red_tree/view/financial_data.h"

#include "engine/audio/sound.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_group.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr float kLineHeight = 42;
constexpr float kCoinSize = 24;

// The name serves twice, as the object's name and as the end of the label's term: "Income" looks
// up "RedTreeCat/Income". Renaming a line therefore changes the text it shows.
MoneyField AddMoneyField(SceneObject& parent, const std::string& name, bool important) {
  SceneObject& line = AddRect(parent, name, Centered({0, kLineHeight})).Object();
  line.Add<OpenCloseAnimation>(OpenCloseStyle{.scale = 1});
  TextStyle label = Aligned(kLabelStyle, TextAlign::Left);
  label.bold = important;
  AddTermText(line, "Description", "RedTreeCat/" + name, label, Spanning({0, 0}, {0.55f, 1}));
  const TextStyle number{
      .font = Font::Title, .size = 30, .align = TextAlign::Right, .wrap = false, .minSize = 14};
  // The label may reach 55 percent of the width and the amount starts at 42, so the two share the
  // middle. The right margin of 24 + 7 = 31 units keeps the digits off the coin.
  Text& value =
      AddText(line, "Value", "0", number, Spanning({0.42f, 0}, {1, 1}, {0, kCoinSize + 7, 0, 0}));
  AddImage(line, "Currency", Anchored(anchor::kRight, {0, 0}, Vec2(kCoinSize)),
           Sprite::Load("red_tree/coin"));
  return {line, value};
}

SceneObject& AddDivider(SceneObject& parent, std::string name) {
  return AddImage(parent, std::move(name), Centered({0, 2}), palette::kInk).Object();
}

// Lines hang from its top, each as wide as it is.
void MakeLedger(SceneObject& card, float spacing, Margins padding) {
  card.Add<Column>(LineStyle{
      .spacing = spacing, .padding = padding, .align = anchor::kTop, .width = ChildSize::Fill});
}

}  // namespace

// The minus is only text put in front, and the amount is not negated: 350 with addMinus reads "-
// 350".
void MoneyField::SetValue(int amount, bool addMinus) const {
  value->SetText((addMinus ? "- " : "") + std::to_string(amount));
}

// std::to_string would print a float with six decimals, such as 12.500000, so this overload goes
// through WholeNumberText.
void MoneyField::SetValue(float amount, bool addMinus) const {
  value->SetText((addMinus ? "- " : "") + WholeNumberText(amount));
}

// Touches only lines that both panels have. The two states of a running auction put the income
// back to 0, while AuctionResults keeps the amount already there.
void FinancialData::SetState(FinancialDataState state) const {
  const bool withAuction = state != FinancialDataState::TotalOnly;
  auctionBeforeTaxesMoney.Show(withAuction);
  dividerBankTotal->SetActive(withAuction);
  totalMoney.Show(true);
  if (withAuction && state != FinancialDataState::AuctionResults)
    auctionBeforeTaxesMoney.SetValue(0);
}

// The statement comes by value because a coroutine keeps its parameters in its own frame. The
// reference to its auction thus stays valid across the waits, even if the caller's statement is
// gone.
Task<> FinancialData::ShowAuctionResults(Statement statement) {
  const RedTreeSettings& settings = RedTreeSettings::Instance();
  const float step = settings.AnimationStepDuration;
  const AuctionData& auction = statement.auction;
  // The order here is the order in which the deductions appear. The fields are copied, but their
  // handles still lead to the panel's own lines.
  const std::pair<MoneyField, float> deductions[] = {
      {expenses, auction.GetExpenses()},
      {taxesMoney, auction.GetTaxes()},
      {galleryOwnerMoney, auction.GetGalleryOwnerShare()}};

  auctionBeforeTaxesMoney.SetValue(auction.IncomeBeforeTax);
  // The income line alone stays visible. Hiding the rest also clears away what an earlier auction
  // left open.
  for (const MoneyField& field :
       {expenses, taxesMoney, galleryOwnerMoney, auctionAfterTaxesMoney, totalMoney}) {
    field.Show(false);
  }
  dividerAuctionTotal->SetActive(false);
  dividerBankTotal->SetActive(false);
  Object().Get<OpenCloseAnimation>()->Replay();
  co_await WaitSeconds(step);

  for (const auto& [field, amount] : deductions) {
    PlayOneShot(settings.AnimationStepSFX);
    field.SetValue(amount, /*addMinus=*/true);
    field.Show(true);
    co_await WaitSeconds(step);
  }

  // The same whole number is shown as the net line and added to the bank, so the two agree.
  const int net = auction.CalculateMoneyAfterTaxes();
  PlayOneShot(settings.AnimationStepSFX);
  dividerAuctionTotal->SetActive(true);
  auctionAfterTaxesMoney.SetValue(net);
  auctionAfterTaxesMoney.Show(true);
  co_await WaitSeconds(step);

  dividerBankTotal->SetActive(true);
  // The bank appears with its old amount first, so that the change can be seen: with 1000 in the
  // bank and a net of 250 it reads 1000 and, one step later, 1250.
  totalMoney.SetValue(statement.bank);
  totalMoney.Show(true);
  co_await WaitSeconds(step);

  const int total = AddMoney(statement.bank, net);
  PlayOneShot(settings.AnimationStepSFX);
  totalMoney.SetValue(total);
  // An empty std::function would throw here, so the caller must supply one. The credit comes
  // before the last wait, so the money is already paid while the total is being read.
  statement.credit(total);
  co_await WaitSeconds(2 * step);
  Close();
}

FinancialData& AddMoneyPanel(SceneObject& parent, const Placement& placement) {
  SceneObject& card = AddCard(parent, "FinancialDataSold", placement);
  MakeLedger(card, 2, {16, 8});
  // Only the height follows the lines; the width stays as the placement gives it.
  card.Add<ContentFitter>(Fit::None, Fit::Preferred);
  auto& panel = card.Add<FinancialData>();
  panel.auctionBeforeTaxesMoney = AddMoneyField(card, "Income", false);
  panel.dividerBankTotal = AddDivider(card, "DividerBankTotal");
  panel.totalMoney = AddMoneyField(card, "Bank", true);
  // Comes after the handles are filled in, because SetState uses them.
  panel.SetState(FinancialDataState::TotalOnly);
  return panel;
}

FinancialData& AddResultsPanel(SceneObject& canvas) {
  SceneObject& veil =
      AddImage(canvas, "FinancialDataTaxStage", Stretched(), palette::kInk.WithAlpha(0.5f))
          .Object();
  veil.SetActive(false);
  SceneObject& card = AddCard(veil, "Statement", Centered({540, 450}));
  MakeLedger(card, 7, {44, 28});
  // The animation sits on the veil beside the FinancialData component, since Close and
  // ShowAuctionResults look for it on the component's own object.
  veil.Add<OpenCloseAnimation>(OpenCloseStyle{}, &RectOf(card));
  AddTermText(card, "Heading", "RedTreeCat/Results", kHeadingStyle, Centered({0, 70}));

  auto& panel = veil.Add<FinancialData>();
  panel.auctionBeforeTaxesMoney = AddMoneyField(card, "Income", true);
  panel.expenses = AddMoneyField(card, "Expenses", false);
  panel.taxesMoney = AddMoneyField(card, "Taxes", false);
  panel.galleryOwnerMoney = AddMoneyField(card, "GalleryOwner", false);
  panel.dividerAuctionTotal = AddDivider(card, "DividerAuctionTotal");
  panel.auctionAfterTaxesMoney = AddMoneyField(card, "Net", true);
  panel.dividerBankTotal = AddDivider(card, "DividerBankTotal");
  panel.totalMoney = AddMoneyField(card, "Bank", true);

  return panel;
}

}  // namespace vlmr::RedTree
