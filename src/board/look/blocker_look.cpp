/*
 * Builds a shelf's two blockers below the shelf's object and hands their display components the
 * parts that they drive. A lock gets animated models, a key count, a button and a burst on
 * unlocking; a web gets a pane, a count and a reaction to cleared layers. Places are measured from
 * the shelf's origin, and a smaller z is nearer the viewer. Once built, the parts act only through
 * the pointers and subscriptions set up here.
 */
#include "board/look/blocker_look.h"

#include "board/blockers/shelf_lock_display.h"
#include "board/blockers/shelf_web_display.h"
#include "board/board_geometry.h"
#include "board/look/model_parts.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/interface/opacity_group.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"
#include "widgets/kit/kit.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

constexpr Vec2 kCover{kCellWidth, kCellHeight};
// The z offsets stack the parts in front of the shelf's face: web 0.04, chains 0.06, padlock 0.16,
// signs 0.2. Moving one past another changes which covers which.
constexpr Vec3 kWebPlace{0, kCellCenterY + 0.05F, kFrontFaceZ - 0.04F};
constexpr Vec3 kChainsPlace{0, kCellCenterY + 0.05F, kFrontFaceZ - 0.06F};
constexpr Vec3 kPadlockPlace{0, 0.1F, kFrontFaceZ - 0.16F};
/// The top of the shackle's fixed leg, on the padlock.
constexpr Vec3 kShackleHinge{-0.11F, 0.14F, 0};
// Comes to 0.07 above the shelf's origin (0.1 - 0.03) and 0.26 in front of its face (0.16 + 0.1).
constexpr Vec3 kKeyhole = kPadlockPlace + Vec3(0, -0.03F, -0.1F);
/// A key stands upright, so this tips it towards the viewer and it turns about its own shaft.
constexpr Vec3 kKeyTilt{-30, 0, 0};
constexpr float kKeyScale = 0.85F;

/// Counts and the button sit along the top of the cell, clear of the points where goods are dropped.
constexpr Vec3 kSignsPlace{0, 0.9F, kFrontFaceZ - 0.2F};
constexpr Vec2 kSignsSize{330, 60};
constexpr Vec2 kCountSize{116, 54};

Text& AddCount(ui::Node signs, const std::string& icon, ui::Spot at) {
  auto& plate = ui::Picture(signs, "Board/count_plate", {.size = kCountSize, .at = at});
  ui::Picture(plate, icon, {.size = Vec2(48), .at = {ui::kLeft, {8, 0}}});
  return ui::Label(plate, {.fontSize = 44, .size = {54, 52}, .at = {ui::kRight, {-8, 0}}});
}

/// Makes `part` one of the lock's moving parts. A part with no shake clip stays still when the lock shakes.
void Animate(ShelfLockDisplay& lock, SceneObject& part, std::string_view unlockClip, std::string_view shakeClip = {}) {
  // Each call appends one entry to all three lists, so an index means the same part in each. The
  // null clip holds the place of a missing shake.
  lock.animators.emplace_back(&part.Add<ClipPlayer>());
  lock.unlockAnims.push_back(Resources::Load<Clip>(unlockClip));
  lock.shakeAnims.push_back(shakeClip.empty() ? nullptr : Resources::Load<Clip>(shakeClip));
}

void AddLockControls(Shelf& shelf, ShelfLockDisplay& lock) {
  auto& signs = ui::WorldCanvas(lock, kSignsPlace, kSignsSize);
  lock.controls = &signs.Object();
  lock._lockAmountText = &AddCount(signs, "Icons/key", {ui::kLeft});
  // The opacity group sits on the canvas that holds both the key count and the button, not on the
  // button alone.
  shelf.rewardUnlockButtonCanvas = &signs.Object().Add<OpacityGroup>();
  ui::Button(signs, {.name = "OnRewardUnlockShelfButton", .icon = "Icons/video", .size = Vec2(72), .at = {ui::kRight}},
             shelf, &Shelf::OnRewardUnlockShelfButton);
}

}  // namespace

void AddLock(Shelf& shelf) {
  SceneObject& object = shelf.Object().AddChild("Lock");
  object.SetActive(false);
  auto& lock = object.Add<ShelfLockDisplay>();
  shelf.lockObj = &lock;

  SceneObject& chains = AddPivot(object, "Chains", kChainsPlace);
  SceneObject& padlock = AddPivot(object, "Padlock", kPadlockPlace);
  // The shackle hangs below the padlock and so moves along when the padlock shakes, which is why
  // it gets no shake clip of its own.
  MeshRenderer& shackle = AddModel(padlock, "Board/padlock_shackle", kShackleHinge);
  lock.meshRenderers = {&AddClearPane(chains, "Board/chains", kCover, Vec3(0)), &AddModel(padlock, "Board/padlock"),
                        &shackle};
  Animate(lock, chains, "Clips/chains_unlock", "Clips/chains_shake");
  Animate(lock, padlock, "Clips/padlock_unlock", "Clips/padlock_shake");
  Animate(lock, shackle.Object(), "Clips/shackle_unlock");
  lock.onUnlocked.Subscribe(&AddParticles(object, "Effects/unlock", kKeyhole - Vec3(0, 0, 0.2F)),
                            &ParticleEmitter::Play);
  AddLockControls(shelf, lock);

  // Hangs from the shelf rather than from the lock, so it stays active while the lock is hidden.
  // It meets the padlock only as long as the lock's object stays at the shelf's origin.
  shelf.keyPos = &AddPivot(shelf.Object(), "KeyPos", kKeyhole);
  shelf.keyPos->SetLocalEuler(kKeyTilt);
  shelf.keyPos->SetLocalScale(Vec3(kKeyScale));
}

void AddWeb(Shelf& shelf) {
  SceneObject& object = shelf.Object().AddChild("Web");
  auto& web = object.Add<ShelfWebDisplay>();
  shelf._shelfWeb = &web;

  SceneObject& display = object.AddChild("Display");
  display.SetActive(false);
  web._webDisplay = &display;
  SceneObject& threads = AddPivot(display, "Threads", kWebPlace);
  AddClearPane(threads, "Board/web", kCover, Vec3(0));
  web._webAmountText = &AddCount(ui::WorldCanvas(display, kSignsPlace, kSignsSize), "Board/spider", {ui::kCenter});

  auto& quiver = threads.Add<ClipPlayer>();
  // The shreds belong to the web's object, outside the display, so hiding the display does not cut
  // them off.
  auto& shreds = AddParticles(object, "Effects/web_break", kWebPlace - Vec3(0, 0, 0.3F));
  web.onLayerCleared.Subscribe(&web, [&quiver, &shreds](int /*layersLeft*/) {
    quiver.Play(Resources::Load<Clip>("Clips/web_quiver"));
    shreds.Play();
    AudioManager::Instance().PlaySfx("web_break");
  });
}

}  // namespace shelfwise
