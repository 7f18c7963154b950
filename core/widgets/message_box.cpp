/*
 * Assembles a popup from code: a canvas with a backdrop, a card, a message and one or two answer
 * buttons. Build stores the pieces in the MessageBox handles and leaves the texts blank for
 * whoever instantiates the template. MessageBoxTemplate wraps Build, so the parts are made when a
 * popup is instantiated.
 */
#include "core/widgets/message_box.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace vlmr {
namespace {

constexpr int kSortingOrder = 900;
constexpr Vec2 kCardSize{640, 320};
constexpr Vec2 kButtonSize{260, 72};
constexpr float kMargin = 40;

Button& AddAnswer(SceneObject& card, std::string name, float x, Color color) {
  return AddButton(card, std::move(name), Anchored(anchor::kBottom, {x, kMargin}, kButtonSize),
                   color);
}

Text& AddLabel(const Button& button) {
  return AddText(button.Face().Object(), "Label", "", {.size = 26, .bold = true, .minSize = 14},
                 Stretched(10));
}

MessageBox& Build(SceneObject& root, bool withNoButton) {
  root.SetLayer(kUiLayer);
  root.Add<Canvas>().sortingOrder = kSortingOrder;
  root.Add<CanvasGroup>();
  AddImage(root, "Backdrop", Stretched(), palette::kInk.WithAlpha(0.45f));
  SceneObject& card = AddRect(root, "Card", Centered(kCardSize)).Object();
  AddShadow(card);
  AddImage(card, "Paper", Stretched(), palette::kCanvas);
  AddOutline(card);

  MessageBox& box = root.Add<MessageBox>();
  // The buttons reach from 40 to 112 units above the card's lower edge; an inset of 72 + 60 = 132
  // leaves 20 between them and the message.
  box.messageText = AddText(card, "Message", "", {.size = 30, .minSize = 16},
                            Stretched({kMargin, kMargin, kMargin, kButtonSize.y + 1.5f * kMargin}));
  // For two buttons this is (640 - 260) / 2 - 40 = 150, so they sit at -150 and 150 with 40 units
  // between them and 40 to the card's sides. A single button is centred.
  const float x = withNoButton ? (kCardSize.x - kButtonSize.x) / 2 - kMargin : 0;
  box.yesButton = AddAnswer(card, "YesButton", -x, palette::kYellow);
  box.yesText = AddLabel(*box.yesButton);
  // With one button, noButton and noText stay empty handles, so they must not be dereferenced.
  if (withNoButton) {
    box.noButton = AddAnswer(card, "NoButton", x, palette::kCanvas);
    box.noText = AddLabel(*box.noButton);
  }
  return box;
}

}  // namespace

Template<MessageBox> MessageBoxTemplate(bool withNoButton) {
  return {"MessageBox",
          [withNoButton](SceneObject& root) -> MessageBox& { return Build(root, withNoButton); }};
}

}  // namespace vlmr
