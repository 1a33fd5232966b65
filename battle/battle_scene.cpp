#include "battle/battle_scene.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/game_progress.h"
#include "game/layout.h"
#include "input/input_state.h"
#include "scene/scene_flow.h"

namespace battle {

namespace {

constexpr int kSoundBuffers = 3;
constexpr int kBlinkFrames = 60;
constexpr int kBlinkEvery = 5;
constexpr int kDropStep = 10;

const game::Character& OrbOwner(int kind) { return game::WithOrb(static_cast<OrbKind>(kind)); }

}  // namespace

void BattleScene::LoadImages() {
  BattleImages& im = images_;
  im.backgroundImage = resources.LoadImage(game::layout::kBackdrop);
  for (int kind = 0; kind < rules_.kinds; ++kind)
    im.orbImages[kind] = resources.LoadImage(OrbOwner(kind).orbPicture);
  for (int kind = 0; kind < kScoringKinds; ++kind)
    im.orbHoverImages[kind] = resources.LoadImage(OrbOwner(kind).orbHoverPicture);
  for (int kind = 0; kind < rules_.kinds; ++kind)
    resources.LoadImageStrip(OrbOwner(kind).orbBurstStrip, 3, 3, 1, 50, 50,
                             im.orbBurstFrames[kind].data());
  im.endImage = resources.LoadImage("img/end.png");
  im.bannerImage = resources.LoadImage(rules_.bannerImage);
  im.goImage = resources.LoadImage("img/go.png");
  im.boardImage = resources.LoadImage("img/board.png");
  for (int row = 0; row < game::kPlayableCount; ++row)
    im.playerPortraits[row] = resources.LoadImage(game::kCast[row].battlePortrait);
  resources.LoadImageStrip("img/hp.png", 5, 1, 5, 160, 50, im.hpFrames.data());
  if (const game::Character* opponent = Opponent()) {
    im.enemyImage = resources.LoadImage(opponent->portrait);
    im.enemyHitImage = resources.LoadImage(opponent->hit);
    im.enemyBeatenImage = resources.LoadImage(opponent->beaten);
  }
  char path[32];
  for (int left = 0; left <= game::kMoveLimit; ++left) {
    std::snprintf(path, sizeof path, "img/nokori%d.png", left);
    im.movesLeftImages[left] = resources.LoadImage(path);
  }
  im.cursorImages.Load(resources);
}

void BattleScene::LoadSounds() {
  sounds_.musicSound = resources.LoadSound(rules_.musicFile, kSoundBuffers);
  sounds_.holdSound = resources.LoadSound("music/hold.wav", kSoundBuffers);
  sounds_.changeSound = resources.LoadSound("music/change.wav", kSoundBuffers);
  sounds_.burstSound = resources.LoadSound("music/burst.wav", kSoundBuffers);
  // The victory jingle plays on into the result screen.
  sounds_.clearSound = resources.LoadSoundKeptToEnd("music/clear.wav", kSoundBuffers);
  sounds_.damageSound = resources.LoadSound("music/damage.wav", kSoundBuffers);
}

void BattleScene::Initialize() {
  LoadImages();
  fontSmall = resources.CreateFont(game::layout::kFontFace, 15, 3, platform::kFontTypeDefault);

  game::GameProgress& progress = game::Progress();
  progress.score = 0;
  progress.movesUsed = 0;
  if (rules_.resetScoreBase) progress.scoreBase = 0.0;

  // A fresh state: every timer and flag clear, no marks, the board at rest
  // whatever its first fill holds.
  state_ = BattleState{};
  state_.boardSettled = 1;
  state_.moveLimit = game::kMoveLimit;
  state_.board.Fill(rules_.newOrbRandomArgument);

  if (rules_.stopFileSoundOnStart) platform::StopSoundFile();
  LoadSounds();
  if (rules_.musicLoopPointMs != 0)
    platform::SetSoundLoopPoint(sounds_.musicSound, rules_.musicLoopPointMs);
  platform::PlaySound(sounds_.musicSound, platform::kPlayLoop, true);
}

void BattleScene::Update() {
  Flow();
  // Also in a frame that ends early: the picture of the frame still shows it.
  Animate();
}

void BattleScene::Flow() {
  BattleState& s = state_;
  const game::GameProgress& progress = game::Progress();

  // SceneMgr has stopped every sound and asked for the title: the battle
  // takes no step in this frame, so that nothing it would do (a move ended,
  // the result asked for) takes the title's place.
  if (input::ExitChordHeld()) return;

  if (s.battleOver != 0 && s.boardSettled != 0 && s.bursting == 0 && s.falling == 0) {
    if (s.endSoundPlayed == 0) {
      s.endSoundPlayed = 1;
      platform::StopSound(sounds_.musicSound);
      if (progress.score >= rules_.targetScore())
        platform::PlaySound(sounds_.clearSound, platform::kPlayBackground, true);
      else
        platform::PlaySoundFile("music/gameover.wav", platform::kPlayBackground);
    }
    if (input::MouseLeftPressed()) {
      sceneChanger->ChangeScene(scene::NextScene(rules_.scene));
      return;
    }
    BurstClockAndScore();
    return;
  }

  if (s.readyTimer < kReadyFrames) {
    ++s.readyTimer;
    BurstClockAndScore();
    return;
  }
  if (s.goTimer < kGoFrames) {
    ++s.goTimer;
    s.goShown = 1;
    BurstClockAndScore();
    return;
  }

  if (s.bursting == 0 && s.falling == 0) PlayStep();
  if (s.refillPending != 0) RefillStep();
  // The score compared here is the one of the previous frame.
  if (progress.movesUsed == s.moveLimit || progress.score >= rules_.targetScore()) s.battleOver = 1;
  BurstClockAndScore();
}

void BattleScene::PlayStep() {
  BattleState& s = state_;
  Board& b = s.board;
  s.playStarted = 1;
  platform::GetMousePosition(&s.cursorX, &s.cursorY);

  // Held is enough: a press that began off the board grabs on entering it.
  if (input::MouseLeftHeld() && s.dragging == 0 && IsOnBoard(s.cursorX, s.cursorY) &&
      s.boardSettled != 0) {
    s.dragging = 1;
    s.swappedThisDrag = 0;
    platform::PlaySound(sounds_.holdSound, platform::kPlayBackground, true);
    s.heldColumn = b.ColumnAt(s.cursorX);
    s.heldRow = b.RowAt(s.cursorY);
  }

  s.hoverColumn = b.ColumnAt(s.cursorX);
  s.hoverRow = b.RowAt(s.cursorY);

  // The held orb trades places with whatever lies under the pointer now, even
  // cells away; the cells it jumped over keep their orbs.
  if (s.dragging != 0 && (s.hoverColumn != s.heldColumn || s.hoverRow != s.heldRow)) {
    // The held orb's cell is updated along with each swap, so the next comparison starts from
    // where the orb is now.
    std::swap(b.board[s.hoverColumn][s.hoverRow], b.board[s.heldColumn][s.heldRow]);
    platform::PlaySound(sounds_.changeSound, platform::kPlayBackground, true);
    s.swappedThisDrag = 1;
    s.heldColumn = s.hoverColumn;
    s.heldRow = s.hoverRow;
  }

  // Holding an orb still in its first cell costs no time; the clock starts with the first swap.
  if (s.dragging != 0 && s.swappedThisDrag != 0) ++s.dragTimer;

  // A drag ends when the button is let go or when its time is up, even with the button still down.
  if (s.dragTimer == kDragFrames || (s.dragging != 0 && !input::MouseLeftHeld())) {
    s.dragging = 0;
    s.dragTimer = 0;
    // Picking an orb up and dropping it without a swap costs no move.
    if (s.swappedThisDrag != 0) ++game::Progress().movesUsed;
  }

  // The starting board is left alone until the first move.
  if (s.dragging == 0 && game::Progress().movesUsed != 0) {
    // Runs in each frame at rest once a move has been made, so orbs that came in with a refill are
    // checked too. Without marks nothing starts.
    const int marks = b.MarkIsolatedOrbs();
    // Each lone orb restarts the hit sound, all within this frame.
    for (int i = 0; i < marks; ++i)
      platform::PlaySound(sounds_.damageSound, platform::kPlayBackground, true);
    if (marks > 0) s.bursting = 1;
  }
}

void BattleScene::RefillStep() {
  BattleState& s = state_;
  // The result decides whether PlayStep allows a grab and whether Flow may close the battle.
  s.boardSettled = s.board.CollapseAndRefill(rules_.newOrbRandomArgument, rules_.kinds) ? 1 : 0;
  s.refillPending = 0;
  s.bursting = 0;
  // Set in Flow, before Animate runs, so the fall begins in this same frame.
  s.falling = 1;
}

void BattleScene::BurstClockAndScore() {
  BattleState& s = state_;
  // bursting stays set when the time is up; only RefillStep clears it, in the next frame. That
  // leaves no gap in which PlayStep could mark the old board again.
  if (s.bursting != 0) ++s.burstTimer;
  if (s.burstTimer >= kBurstFrames) {
    s.refillPending = 1;
    s.enemyHitBlink = 1;
    s.burstTimer = 0;
  }
  // Runs whether or not a burst is going on, and after the end test in Flow, which therefore sees
  // new points one frame later.
  UpdateScore(s.board, rules_.scoreMultiplier, game::Progress());
}

void BattleScene::Animate() {
  BattleState& s = state_;
  // The orbs fall 10 pixels a frame; the phase ends in the first frame that
  // finds every one already in place, so that frame still draws them all.
  s.dropShown = s.falling;
  if (s.falling != 0) {
    Board& b = s.board;
    // Copied before the heights are lowered, so Draw shows them as they were at the start of the
    // frame. A drop of 25 is shown at 25, 15, 5 and 0; the fourth frame counts no falling cell and
    // ends the phase.
    s.dropShownPixels = b.dropPixels;
    s.fallingCells = 0;
    platform::PlaySound(sounds_.burstSound, platform::kPlayBackground, true);
    for (auto& column : b.dropPixels) {
      for (std::int32_t& drop : column) {
        if (drop == 0) continue;
        ++s.fallingCells;
        // The floor at 0 stops a drop that is no multiple of the step from carrying the orb past
        // its cell.
        drop = std::max(0, drop - kDropStep);
      }
    }
    if (s.fallingCells == 0) s.falling = 0;
  }

  // After a burst the opponent shows its hit picture every 5th frame and
  // nothing between, for 60 frames; once beaten the blink stands still.
  if (game::Progress().score >= rules_.targetScore()) {
    s.opponentPose = OpponentPose::AtRest;
  } else if (s.enemyHitBlink != 0) {
    // Counting comes before the test, so frames 1 to 4 are hidden and frame 5 shows the hit; frame
    // 60 is the twelfth and last hit picture. A burst that ends during the blink does not restart
    // the timer.
    ++s.enemyHitTimer;
    s.opponentPose = s.enemyHitTimer % kBlinkEvery == 0 ? OpponentPose::Hit : OpponentPose::Hidden;
    if (s.enemyHitTimer >= kBlinkFrames) {
      s.enemyHitTimer = 0;
      s.enemyHitBlink = 0;
    }
  } else {
    s.opponentPose = OpponentPose::AtRest;
  }
}

const game::Character* BattleScene::Opponent() const {
  const game::Character* player = game::Chosen(game::Progress().chosenCharacter);
  // Stages count from 1 and the opponent table from 0.
  return player != nullptr ? &game::Cast(player->opponents[rules_.stage - 1]) : nullptr;
}

// Every piece begins with a comma, so the caller must already have opened the object and written a
// member. The board comes out column by column, as in board[col][row], not in rows as seen on
// screen.
void BattleScene::AppendStateJson(std::string& out) const {
  const BattleState& s = state_;
  out += ",\"board\":[";
  for (int col = 0; col < kColumns; ++col) {
    out += col == 0 ? "[" : ",[";
    for (int row = 0; row < kRows; ++row) {
      if (row != 0) out += ',';
      out += std::to_string(static_cast<int>(s.board.board[col][row]));
    }
    out += ']';
  }
  out += "],\"scoredCount\":[";
  for (int kind = 0; kind < rules_.kinds; ++kind) {
    if (kind != 0) out += ',';
    out += std::to_string(s.board.scoredCount[kind]);
  }
  out += ']';
  const std::pair<const char*, int> flags[] = {{"bursting", s.bursting},
                                               {"falling", s.falling},
                                               {"boardSettled", s.boardSettled},
                                               {"battleOver", s.battleOver},
                                               {"dragging", s.dragging}};
  for (const auto& [name, value] : flags) {
    out += ",\"";
    out += name;
    out += "\":";
    // Any non-zero flag is written as 1.
    out += value != 0 ? '1' : '0';
  }
}

}  // namespace battle
