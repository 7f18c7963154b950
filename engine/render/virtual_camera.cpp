#include "engine/render/virtual_camera.h"

#include "engine/platform/display.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

using VirtualCameras = Roster<VirtualCamera>;

// The share of its lag that a damped camera still has after its damping time.
constexpr float kLagLeft = 0.01f;
// An orthographic lens is approached as a perspective one that is this narrow, and far away.
constexpr float kNarrowestSlope = 0.005f;

float Eased(BlendStyle style, float t) {
  switch (style) {
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return t * (2 - t);
    default: return t;
  }
}

// A shot told by what it frames, which both kinds of lens have in common.
struct Framing {
  explicit Framing(const CameraShot& shot) {
    const Lens& lens = shot.lens;
    const Vec3 forward = shot.rotation * Vec3(0, 0, 1);
    // The picture plane z = 0 is the subject, unless the camera looks along it or past it.
    const float distance = Clamp(-shot.position.z / std::max(forward.z, 0.1f), 1.0f, 1000.0f);
    subject = shot.position + forward * distance;
    slope = lens.orthographic ? 0 : std::tan(lens.fieldOfView / 2 * kDegToRad);
    halfHeight = lens.orthographic ? lens.orthographicSize : distance * slope;
    clip = Vec2(lens.nearClip, lens.farClip) - distance;
  }

  Vec3 subject;
  float slope;  // Half the view's height at distance 1.
  float halfHeight;
  Vec2 clip;  // The near and far planes, measured from the subject.
};

// Keeps the subject framed while the perspective opens or flattens.
CameraShot MixProjections(const CameraShot& from, const CameraShot& to, float t) {
  const Framing a(from), b(to);
  const float slope = std::max(Lerp(a.slope, b.slope, t), kNarrowestSlope);
  const float distance = Lerp(a.halfHeight, b.halfHeight, t) / slope;
  const Vec2 clip = Lerp(a.clip, b.clip, t) + distance;
  const Quat rotation = Slerp(from.rotation, to.rotation, t);
  return {Lerp(a.subject, b.subject, t) - rotation * Vec3(0, 0, distance),
          rotation,
          {.orthographic = false,
           .orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t),
           .fieldOfView = 2 * std::atan(slope) * kRadToDeg,
           .nearClip = std::max(clip.x, std::min(from.lens.nearClip, to.lens.nearClip)),
           .farClip = clip.y}};
}

CameraShot Mix(const CameraShot& from, const CameraShot& to, float t) {
  if (from.lens.orthographic != to.lens.orthographic) return MixProjections(from, to, t);
  CameraShot mixed{Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                   to.lens};
  for (float Lens::*value :
       {&Lens::orthographicSize, &Lens::fieldOfView, &Lens::nearClip, &Lens::farClip}) {
    mixed.lens.*value = Lerp(from.lens.*value, to.lens.*value, t);
  }
  return mixed;
}

}  // namespace

CameraShot VirtualCamera::Shot() const { return {Object().Position(), Object().Rotation(), lens}; }

float VirtualCamera::Aspect() const {
  if (const Camera* main = Camera::Main()) return main->Aspect();
  const Vec2 screen = Service<Display>().Size();
  return screen.x / screen.y;
}

void VirtualCamera::Track(bool snap) {
  snap = std::exchange(_justEnabled, false) || snap || damping <= 0;
  if (!follow) return;
  const float catchUp = snap ? 1 : 1 - std::pow(kLagLeft, Time().Delta() / damping);
  const Quat frame = followRotation ? follow->Rotation() : Quat();
  Object().SetPosition(
      Lerp(Object().Position(), follow->Position() + frame * followOffset, catchUp));
  if (followRotation) {
    Object().SetRotation(Slerp(Object().Rotation(), frame * *followRotation, catchUp));
  }
}

void VirtualCamera::OnEnable() {
  Service<VirtualCameras>().Join(*this, _seat);
  _justEnabled = true;
}

void VirtualCamera::OnDisable() { _seat.Leave(); }

Camera& CameraBrain::OutputCamera() const { return Object().GetOrAdd<Camera>(); }

void CameraBrain::OnCreate() {
  Engine::Current().On(FramePhase::Cameras).Connect(*this, &CameraBrain::Direct);
}

void CameraBrain::Direct() {
  if (!IsActiveAndEnabled()) return;
  VirtualCamera* best = nullptr;
  Service<VirtualCameras>().ForEach([&best](VirtualCamera& camera) {
    camera.Track(false);
    if (!best || camera.priority >= best->priority) best = &camera;
  });
  if (!best) return;
  if (best != _active.Get()) SwitchTo(*best);

  _shown = _blend ? AdvanceBlend(best->Shot()) : best->Shot();
  Object().SetPosition(_shown->position);
  Object().SetRotation(_shown->rotation);
  OutputCamera().lens = _shown->lens;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
  if (_shown && defaultBlend.style != BlendStyle::Cut && defaultBlend.seconds > 0) {
    // A blend that is interrupted hands over the picture as it stands.
    _blend = RunningBlend{defaultBlend, *_shown, _blend ? nullptr : _active};
  } else {
    _blend.reset();
  }
  _active = next;
}

CameraShot CameraBrain::AdvanceBlend(const CameraShot& target) {
  _blend->elapsed += Time().Delta();
  if (_blend->elapsed >= _blend->rule.seconds) {
    _blend.reset();
    return target;
  }
  if (_blend->source && _blend->source->IsActiveAndEnabled()) _blend->from = _blend->source->Shot();
  return Mix(_blend->from, target,
             Eased(_blend->rule.style, _blend->elapsed / _blend->rule.seconds));
}

}  // namespace vlmr
