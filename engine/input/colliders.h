// All enabled colliders: it offers them to the pointer, answers overlap queries and reports
// triggers. Nothing is ever pushed or moved.
//
//   for (Collider2D* other : Service<Colliders>().Overlapping(shape)) ...
#pragma once

#include <vector>

#include "engine/input/collider.h"
#include "engine/input/raycaster.h"

namespace vlmr {

class Colliders : public Trackable, public Raycaster {
 public:
  Colliders();

  // Whether triggers are reported without a call of ReportTriggers. It lasts across scenes.
  bool automaticTriggers = true;

  std::vector<Collider2D*> Overlapping(const Collider2D& collider);
  std::vector<Collider2D*> At(Vec2 worldPoint);
  // Tells the trigger handlers what has begun and ceased to overlap since the last time.
  void ReportTriggers();

  std::optional<PointerHit> Raycast(Vec2 screenPoint) override;

 private:
  friend class Collider;
  friend class Collider2D;

  struct Contact {
    Handle<Collider2D> listener, other;
    bool operator==(const Contact&) const = default;
  };

  void FindContacts();

  Roster<Collider> _all;
  Roster<Collider2D> _flat;
  std::vector<Contact> _contacts;
  std::vector<Contact> _previousContacts;
  bool _reporting = false;
};

}  // namespace vlmr
