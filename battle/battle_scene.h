// One puzzle battle: the countdown, the drag, the bursts and refills, the
// score and the end screen. The three stages are this scene with their own
// BattleRules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_rules.h"
#include "battle/board.h"
#include "platform/platform.h"
#include "scene/base_scene.h"
#include "scene/cursor_images.h"

namespace battle {

constexpr int kReadyFrames = 120;
constexpr int kGoFrames = 60;
constexpr int kDragFrames = 300;
constexpr int kBurstFrames = 30;

// The opponent not yet beaten: at rest, or in a frame of its hit blink.
enum class OpponentPose : std::uint8_t { AtRest, Hit, Hidden };

// Everything Update changes, readable by tests and tools; Draw reads it.
struct BattleState {
  Board board{kCellPixels, kCellPixels};

  std::int32_t readyTimer = 0;
  std::int32_t goTimer = 0;
  std::int32_t goShown = 0;
  std::int32_t playStarted = 0;
  std::int32_t cursorX = 0;
  std::int32_t cursorY = 0;
  std::int32_t dragging = 0;
  std::int32_t heldColumn = 0;
  std::int32_t heldRow = 0;
  std::int32_t hoverColumn = 0;
  std::int32_t hoverRow = 0;
  std::uint8_t swappedThisDrag = 0;
  std::int32_t dragTimer = 0;
  std::uint8_t bursting = 0;
  std::int32_t burstTimer = 0;
  std::uint8_t refillPending = 0;
  std::uint8_t falling = 0;
  std::uint8_t boardSettled = 0;
  std::int32_t battleOver = 0;
  std::uint8_t endSoundPlayed = 0;
  std::uint8_t enemyHitBlink = 0;
  std::int32_t moveLimit = 0;

  // The drop and the hit blink, advanced once a frame after the flow.
  std::int32_t fallingCells = 0;
  std::int32_t enemyHitTimer = 0;

  // What this frame's picture shows of them, so that Draw only reads.
  OpponentPose opponentPose = OpponentPose::AtRest;
  std::uint8_t dropShown = 0;  // the refilled orbs are drawn at dropShownPixels
  Grid<std::int32_t> dropShownPixels{};
};

struct BattleImages {
  platform::ImageHandle backgroundImage = platform::kNoHandle;
  platform::ImageHandle boardImage = platform::kNoHandle;
  std::array<platform::ImageHandle, kMaxKinds> orbImages{};
  // Kinds 0 to 3 only: the human orb has no mouse-over picture.
  std::array<platform::ImageHandle, kMaxKinds> orbHoverImages{};
  std::array<std::array<platform::ImageHandle, 3>, kMaxKinds> orbBurstFrames{};
  platform::ImageHandle endImage = platform::kNoHandle;
  platform::ImageHandle bannerImage = platform::kNoHandle;
  platform::ImageHandle goImage = platform::kNoHandle;
  std::array<platform::ImageHandle, game::kPlayableCount> playerPortraits{};  // cast order
  std::array<platform::ImageHandle, 5> hpFrames{};
  platform::ImageHandle enemyImage = platform::kNoHandle;
  platform::ImageHandle enemyHitImage = platform::kNoHandle;
  platform::ImageHandle enemyBeatenImage = platform::kNoHandle;
  std::array<platform::ImageHandle, game::kMoveLimit + 1> movesLeftImages{};
  scene::CursorImages cursorImages;
};

struct BattleSounds {
  platform::SoundHandle musicSound = platform::kNoHandle;
  platform::SoundHandle holdSound = platform::kNoHandle;
  platform::SoundHandle changeSound = platform::kNoHandle;
  platform::SoundHandle burstSound = platform::kNoHandle;
  platform::SoundHandle clearSound = platform::kNoHandle;
  platform::SoundHandle damageSound = platform::kNoHandle;
};

class BattleScene : public scene::BaseScene {
 public:
  BattleScene(scene::ISceneChanger& changer, const BattleRules& rules)
      : BaseScene(changer), rules_(rules) {}

  void Initialize() override;
  void Update() override;
  void Draw() override;
  void AppendStateJson(std::string& out) const override;

  const BattleState& state() const { return state_; }
  const BattleRules& rules() const { return rules_; }

 private:
  friend struct BattleTestAccess;  // tests arrange boards through it

  void LoadImages();
  void LoadSounds();
  void PlayStep();
  void RefillStep();
  void BurstClockAndScore();
  // The flow of one frame: everything Update did before it also animated.
  void Flow();
  // The drop of refilled orbs and the opponent's hit blink, one frame on.
  void Animate();

  // Drawing, in battle_draw.cpp.
  void DrawPlayer() const;
  void DrawOpponent() const;
  void DrawHpBar() const;
  void DrawFallingOrbs() const;
  void DrawBoardAtRest() const;
  void DrawDraggedOrb() const;
  void DrawDragTimerBar() const;
  // Whom the chosen character meets in this stage; nothing when none was chosen.
  const game::Character* Opponent() const;

  const BattleRules& rules_;
  BattleState state_;
  BattleImages images_;
  BattleSounds sounds_;
  platform::FontHandle fontSmall = platform::kNoHandle;
};

}  // namespace battle
