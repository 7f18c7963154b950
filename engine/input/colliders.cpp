/*
 * Finds which colliders lie under a point or overlap each other, and tells trigger handlers what
 * has changed. ReportTriggers compares two looks: FindContacts makes the last list the previous
 * one and fills a new one, and a contact in just one of them has begun or ended. Raycast goes
 * through the cameras and keeps the frontmost hit. The rosters these walk are filled by the
 * colliders as they are enabled.
 */
#include "engine/input/colliders.h"

#include <algorithm>

#include "engine/input/dispatch.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

// A collider is as far in front as its picture.
int SortingOrderOf(const SceneObject& object) {
  const Renderer* renderer = object.GetInChildren<Renderer>();
  return renderer ? renderer->SortingOrder() : 0;
}

}  // namespace

Colliders::Colliders() {
  StartRaycasting();
  // Tweens move things once a frame, and a frame may have no fixed step. Without the second look, a
  // fast thing could pass through a trigger unseen.
  for (const FramePhase phase : {FramePhase::Overlaps, FramePhase::Cameras}) {
    Engine::Current().On(phase).Connect(*this, [this] {
      if (automaticTriggers) ReportTriggers();
    });
  }
}

std::vector<Collider2D*> Colliders::Overlapping(const Collider2D& collider) {
  std::vector<Collider2D*> found;
  _flat.ForEach([&](Collider2D& other) {
    if (&other != &collider && collider.Overlaps(other)) found.push_back(&other);
  });
  return found;
}

std::vector<Collider2D*> Colliders::At(Vec2 worldPoint) {
  std::vector<Collider2D*> found;
  _flat.ForEach([&](Collider2D& collider) {
    if (collider.Contains(worldPoint)) found.push_back(&collider);
  });
  return found;
}

void Colliders::ReportTriggers() {
  // A handler that calls this again returns at once; a second search would change the lists that
  // are being walked.
  if (std::exchange(_reporting, true)) return;
  FindContacts();
  const auto report = [](const std::vector<Contact>& contacts, const std::vector<Contact>& except,
                         void (ITriggerHandler::*step)(Collider2D&)) {
    for (const Contact& contact : contacts) {
      // An earlier handler may have destroyed either collider, so both are looked at anew for each
      // contact.
      if (!contact.listener || !contact.other) continue;
      if (std::find(except.begin(), except.end(), contact) != except.end()) continue;
      detail::ForEachHandler<ITriggerHandler>(
          &contact.listener->Object(), [&](auto& handler) { (handler.*step)(*contact.other); });
    }
  };
  // Exits go first: if A touched B before and touches C now, A hears that B has left and then that
  // C has come.
  report(_previousContacts, _contacts, &ITriggerHandler::OnTriggerExit);
  report(_contacts, _previousContacts, &ITriggerHandler::OnTriggerEnter);
  _reporting = false;
}

void Colliders::FindContacts() {
  std::swap(_contacts, _previousContacts);
  _contacts.clear();
  bool anyTrigger = false;
  _flat.ForEach([&](const Collider2D& collider) { anyTrigger |= collider.isTrigger; });
  // The new list is empty by now, so contacts of the last look still get their exit.
  if (!anyTrigger) return;

  _flat.ForEach([&](Collider2D& listener) {
    if (!detail::HasHandler<ITriggerHandler>(&listener.Object())) return;
    // Pairs are taken in both orders, so two colliders that both have handlers make two contacts,
    // and each hears of the other.
    _flat.ForEach([&](Collider2D& other) {
      if (&other.Object() == &listener.Object() || !(listener.isTrigger || other.isTrigger)) return;
      if (listener.Overlaps(other)) _contacts.push_back({listener, other});
    });
  });
}

std::optional<PointerHit> Colliders::Raycast(Vec2 screenPoint) {
  std::optional<PointerHit> front;
  for (Camera* camera : Camera::All()) {
    if (!camera->PixelRect().Contains(screenPoint)) continue;
    // A camera that clears the background discards the hits of the cameras before it, even where
    // it hits nothing itself.
    if (camera->clearsBackground) front.reset();
    const Ray ray = camera->ScreenToRay(screenPoint);
    _all.ForEach([&](Collider& collider) {
      SceneObject& object = collider.Object();
      if (!collider.takesPointer || !camera->Sees(object.Layer())) return;
      const std::optional<float> distance = collider.Raycast(ray);
      if (!distance || *distance > camera->lens.farClip) return;
      const PointerHit hit{.object = object,
                           .camera = camera,
                           .worldPosition = ray.At(*distance),
                           .cameraOrder = static_cast<float>(camera->order),
                           .sortingOrder = SortingOrderOf(object),
                           .distance = *distance};
      // On a tie the collider looked at later wins.
      if (!front || !hit.IsBehind(*front)) front = hit;
    });
  }
  return front;
}

}  // namespace vlmr
