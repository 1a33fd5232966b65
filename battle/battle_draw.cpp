// The battle's picture of one frame, as Update left the state.
#include "battle/battle_scene.h"
#include "game/game_progress.h"
#include "game/layout.h"
#include "input/input_state.h"

namespace battle {

namespace {

namespace at = game::layout::battle;

int CellX(const Board& b, int col) { return kBoardLeft + col * b.cellWidth; }
int CellY(const Board& b, int row) { return kBoardTop + row * b.cellHeight; }

}  // namespace

// Paints back to front, so the order of the calls is the order of the layers: backdrop, board
// frame, the two fighters, orbs, banner, pointer. Moving a call changes what covers what.
void BattleScene::Draw() {
  const BattleState& s = state_;
  const BattleImages& im = images_;

  BaseScene::Draw();
  platform::DrawImage(0, 0, im.backgroundImage, true);
  platform::DrawImage(at::kBoardFrame.x, at::kBoardFrame.y, im.boardImage, true);

  DrawPlayer();
  DrawOpponent();

  // LoadImages fills this array with kMoveLimit + 1 pictures indexed by moves left, so the range
  // check keeps the index within it. With every move used, index 0 is drawn.
  const std::int32_t movesUsed = game::Progress().movesUsed;
  if (movesUsed >= 0 && movesUsed <= game::kMoveLimit)
    platform::DrawImage(at::kMovesLeft.x, at::kMovesLeft.y,
                        im.movesLeftImages[game::kMoveLimit - movesUsed], true);

  DrawHpBar();

  // Animate copies `falling` into dropShown before it may clear `falling`, so the last frame of a
  // drop still comes here.
  if (s.dropShown != 0) {
    DrawFallingOrbs();
  } else if (s.bursting != 0) {
    const game::Character* player = game::Chosen(game::Progress().chosenCharacter);
    // A negative kind means nothing is thrown. Otherwise the orb moves with the burst clock: at
    // burstTimer 20 it is 20 pixels right of its start and 20 * kThrowRise above it.
    const std::int32_t kind =
        player != nullptr ? player->attackOrbs[rules_.stage - 1] : rules_.attackOrbWithoutCharacter;
    if (kind >= 0 && kind < kMaxKinds)
      platform::DrawImage(at::kThrowFrom.x + s.burstTimer,
                          at::kThrowFrom.y - at::kThrowRise * s.burstTimer,
                          im.orbImages[static_cast<std::size_t>(kind)], true);
  }
  // The frame that ends the drop shows the orbs both falling and at rest.
  if (s.falling == 0) DrawBoardAtRest();

  DrawDraggedOrb();
  DrawDragTimerBar();

  platform::DrawImage(at::kBanner.x, at::kBanner.y, im.bannerImage, true);
  // goShown stays set once the go phase begins; it is playStarted, set by the first PlayStep, that
  // takes the picture away.
  if (s.goShown == 1 && s.playStarted == 0)
    platform::DrawImage(at::kGo.x, at::kGo.y, im.goImage, true);
  // The same four conditions let Flow accept the click that leaves the battle, so the end picture
  // waits for the last burst and drop.
  if (s.battleOver == 1 && s.boardSettled != 0 && s.bursting == 0 && s.falling == 0)
    platform::DrawImageRotated(at::kEndCentre.x, at::kEndCentre.y, 1.0, 0.0, im.endImage, true);

  if (!PointerShown() || !input::PointerDrawn()) return;
  const platform::ImageHandle cursor = im.cursorImages.cells[input::MouseLeftHeld() ? 2 : 1];
  platform::DrawImage(input::MouseX() - at::kPointerHotSpot.x,
                      input::MouseY() - at::kPointerHotSpot.y, cursor, true);
}

void BattleScene::DrawPlayer() const {
  const BattleImages& im = images_;
  // The row is negative without a chosen character, and then neither the portrait nor its frame is
  // drawn.
  if (const int row = game::ChosenRow(game::Progress().chosenCharacter); row >= 0) {
    platform::DrawImageRotated(at::kPlayerCentre.x, at::kPlayerCentre.y, at::kPlayerScale, 0.0,
                               im.playerPortraits[row], true);
    if (const int cell = game::kCast[row].hpFrameCells[rules_.stage - 1]; cell >= 0)
      platform::DrawImage(at::kHpFrame.x, at::kHpFrame.y, im.hpFrames[cell], true);
  }
  if (rules_.drawHpCell2Again)
    platform::DrawImage(at::kHpFrame.x, at::kHpFrame.y, im.hpFrames[2], true);
}

void BattleScene::DrawOpponent() const {
  const BattleImages& im = images_;
  platform::ImageHandle picture = platform::kNoHandle;
  // The score is tested before the pose because Animate sets the pose to AtRest once the target is
  // reached; the pose alone would show the unbeaten picture.
  if (game::Progress().score >= rules_.targetScore()) {
    picture = im.enemyBeatenImage;
  } else {
    switch (state_.opponentPose) {
      case OpponentPose::AtRest: picture = im.enemyImage; break;
      case OpponentPose::Hit: picture = im.enemyHitImage; break;
      case OpponentPose::Hidden: break;
    }
  }
  // Nothing at all between the blink frames; nothing either without a chosen
  // character, whose opponent was never loaded.
  if (picture == platform::kNoHandle) return;

  if (rules_.opponentPlacement == OpponentPlacement::TopLeftAt400x50) {
    platform::DrawImage(at::kOpponentCorner.x, at::kOpponentCorner.y, picture, true);
  } else if (const game::Character* opponent = Opponent()) {
    platform::DrawImageRotated(at::kOpponentCentre.x, at::kOpponentCentre.y, opponent->centredScale,
                               0.0, picture, true);
  }
}

void BattleScene::DrawHpBar() const {
  const std::int32_t score = game::Progress().score;
  const game::layout::Box bar = at::kHpBar;
  platform::DrawBox(bar.x1, bar.y1, bar.x2, bar.y2, platform::MakeColor(255, 0, 0), true);
  if (score > rules_.targetScore()) {
    platform::DrawText(bar.x1, bar.y1, "しょうり！", platform::MakeColor(255, 255, 255), fontSmall);
  } else {
    // Green covers the red box except for score / hpBarDivisor pixels at the right end. With a
    // divisor of 10, a score of 250 leaves 25 pixels red.
    platform::DrawBox(bar.x1, bar.y1, bar.x2 - score / rules_.hpBarDivisor, bar.y2,
                      platform::MakeColor(0, 255, 0), true);
  }
}

void BattleScene::DrawFallingOrbs() const {
  const Board& b = state_.board;
  for (int col = 0; col < kColumns; ++col)
    for (int row = 0; row < kRows; ++row)
      platform::DrawImage(CellX(b, col), CellY(b, row) - state_.dropShownPixels[col][row],
                          images_.orbImages[b.board[col][row]], true);
}

void BattleScene::DrawBoardAtRest() const {
  const BattleState& s = state_;
  const Board& b = s.board;
  const BattleImages& im = images_;
  // The cursor fields change only in PlayStep, so during a burst the hovered cell stays where the
  // pointer last was in play.
  const int hoverCol = b.ColumnAt(s.cursorX);
  const int hoverRow = b.RowAt(s.cursorY);
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      // During a drag this is also the held orb's cell, since PlayStep swaps the held orb into
      // whichever cell the pointer is over.
      const bool hovered = col == hoverCol && row == hoverRow;
      const OrbKind kind = b.board[col][row];
      const int x = CellX(b, col);
      const int y = CellY(b, row);
      // The dragged orb follows the cursor instead of sitting in its cell.
      if (!(hovered && s.dragging == 1)) {
        // The human orb has no mouse-over picture and keeps its plain one.
        const bool showHover =
            hovered && s.boardSettled != 0 && s.playStarted == 1 && kind < kScoringKinds;
        platform::DrawImage(x, y, showHover ? im.orbHoverImages[kind] : im.orbImages[kind], true);
      }
      // Drawn over the plain orb, with each of the three frames lasting 10 ticks: a timer of 25
      // picks frame 2, and 30 would begin again at frame 0.
      if (s.bursting != 0 && b.clearMarks[col][row] != 0)
        platform::DrawImage(x, y, im.orbBurstFrames[kind][(s.burstTimer / 10) % 3], true);
    }
  }
}

void BattleScene::DrawDraggedOrb() const {
  const BattleState& s = state_;
  if (s.dragging != 1) return;
  const Board& b = s.board;
  // Must look up the cell exactly as DrawBoardAtRest does, or one orb would vanish and another
  // appear twice. Half a cell is taken off each way to centre the orb on the cursor.
  const OrbKind kind = b.board[b.ColumnAt(s.cursorX)][b.RowAt(s.cursorY)];
  platform::DrawImage(s.cursorX - b.cellWidth / 2, s.cursorY - b.cellHeight / 2,
                      images_.orbImages[kind], true);
}

// Green through yellow to red as the 300 frames of a move run out.
void BattleScene::DrawDragTimerBar() const {
  const BattleState& s = state_;
  // The move's clock starts with the first swap, so an orb merely picked up shows no bar.
  if (s.dragging != 1 || s.swappedThisDrag == 0) return;
  const int t = s.dragTimer;
  const int half = kDragFrames / 2;
  // At t = 75 the colour is (127, 255, 0), at 150 it is (255, 255, 0) and at 225 it is (255, 128,
  // 0). Multiplying before dividing matters, as t / half alone would be 0 in integers.
  const int red = t < half ? t * 255 / half : 255;
  const int green = t < half ? 255 : 255 - (t - half) * 255 / half;
  const int left = s.cursorX + at::kTimerBarLeft;
  // The right end moves in by one pixel every 5 frames: 60 pixels wide at t = 0, 30 at t = 150.
  platform::DrawBox(left, s.cursorY + at::kTimerBarTop, left + (kDragFrames - t) / 5,
                    s.cursorY + at::kTimerBarBottom, platform::MakeColor(red, green, 0), true);
}

}  // namespace battle
