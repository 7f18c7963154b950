/*
 * Plays a group of tweens as a single one. Adding a member fixes its place in seconds and may
 * lengthen the sequence's one cycle. From then on the base class turns elapsed time into eased
 * progress, Show turns that back into seconds, and MoveMembers gives the members their own local
 * time. They are kept sorted by when they begin, because the order of moving decides who writes
 * last when two share a target.
 */
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/animation/tween_state.h"

namespace vlmr {
namespace {

class TweenSequenceState final : public TweenState {
 public:
  explicit TweenSequenceState(const Trackable& owner) : TweenState(owner, 0) {}

  void Append(TweenState* member) {
    _lastAppended = _cycleSeconds;
    Join(member);
  }

  void Join(TweenState* member) { Insert(_lastAppended, member); }

  void Insert(double at, TweenState* member) {
    if (!member) return;
    if (member == this || member->IsMember()) {
      throw std::invalid_argument("a tween can be in only one sequence");
    }
    // Must come before TotalSeconds is read: it cuts an endless member down to one cycle, without
    // which the sequence's length would become infinite.
    member->Enter(*this);
    const Member added{*member, at, at + member->delay, at + member->TotalSeconds()};
    const auto startsEarlier = [](const Member& a, const Member& b) { return a.begin < b.begin; };
    _members.insert(std::upper_bound(_members.begin(), _members.end(), added, startsEarlier),
                    added);
    _cycleSeconds = std::max(_cycleSeconds, added.end);
  }

 private:
  struct Member {
    Handle<TweenState> tween;
    double at, begin, end;  // Its delay lies between the first two.
  };

  // Some eases overshoot 0 or 1, but there is no time beyond the ends of the line, so progress is
  // held within it.
  void Show(float progress, long /*cycle*/) override {
    MoveMembers(Clamp01(progress) * _cycleSeconds);
  }

  void Unwind() override { MoveMembers(-1); }

  // On the way back the later members go first, so that the earliest has the last word.
  void MoveMembers(double time) {
    const bool forward = time >= std::exchange(_shown, time);
    // A member's callback may kill or restart this sequence; the remaining members are then left
    // alone.
    const int revision = Revision();
    const std::size_t count = _members.size();
    for (std::size_t i = 0; i < count && !IsInterrupted(revision); ++i) {
      const Member& member = _members[forward ? i : count - 1 - i];
      // Local time counts from the start of the member's delay: one placed at 0.5 gets 0.3 when
      // the sequence is at 0.8. Past its end it gets infinity, so that rounding cannot leave it
      // just short of completion.
      if (member.tween) member.tween->MoveTo(time >= member.end ? kForever : time - member.at);
    }
  }

  std::vector<Member> _members;  // In the order in which they begin.
  double _lastAppended = 0;
  double _shown = -1;
};

// Valid only for the state of a TweenSequence, which is built on no other kind. Null stays null.
TweenSequenceState* AsSequence(TweenState* state) {
  return static_cast<TweenSequenceState*>(state);
}

}  // namespace

TweenSequence::TweenSequence(const Trackable& owner)
    : Tween(Launch(std::make_unique<TweenSequenceState>(owner))) {}

TweenSequence TweenSequence::Append(const Tween& tween) const {
  if (TweenSequenceState* sequence = AsSequence(State())) sequence->Append(tween.State());
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  // The pause is a member without a callback, owned by the sequence itself. State is dereferenced
  // here, hence the check first.
  return IsAlive() ? Append(CallAfter(*State(), seconds, {})) : *this;
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
  return IsAlive() ? Append(CallAfter(*State(), 0, std::move(callback))) : *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
  if (TweenSequenceState* sequence = AsSequence(State())) sequence->Join(tween.State());
  return *this;
}

TweenSequence TweenSequence::Insert(float at, const Tween& tween) const {
  if (TweenSequenceState* sequence = AsSequence(State())) {
    sequence->Insert(std::max(at, 0.0f), tween.State());
  }
  return *this;
}

}  // namespace vlmr
