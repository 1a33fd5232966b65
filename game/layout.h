// Where the screens put things, beside the cast (characters.h): the face
// every text is set in, the sea backdrop the title, the character screen,
// the story and the battles share, and the battle's places on the
// 640 x 480 screen. A picture moved is one number changed here.
#pragma once

namespace game::layout {

inline constexpr const char* kFontFace = "メイリオ";
inline constexpr const char* kBackdrop = "img/background_game.png";

struct Place {
  int x = 0, y = 0;
};
struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The battle. Pictures by their top-left corner unless said otherwise.
namespace battle {
inline constexpr Place kBoardFrame{14, 134};
inline constexpr Place kMovesLeft{540, 380};
// The attack orb flies from here up and to the right as the burst runs,
// one pixel across and six up a frame.
inline constexpr Place kThrowFrom{420, 360};
inline constexpr int kThrowRise = 6;
inline constexpr Place kBanner{150, 20};
inline constexpr Place kGo{30, 200};
inline constexpr Place kEndCentre{320, 240};
inline constexpr Place kPlayerCentre{400, 408};
inline constexpr double kPlayerScale = 1.5;
inline constexpr Place kHpFrame{390, 224};
// The opponent: by its corner in the first battle, by its centre after.
inline constexpr Place kOpponentCorner{400, 50};
inline constexpr Place kOpponentCentre{514, 146};
// The opponent's strength: red under green, the green shrinking as the
// score grows; the victory label takes its place.
inline constexpr Box kHpBar{440, 240, 540, 260};
// The pointer picture's hot spot, from its top-left corner.
inline constexpr Place kPointerHotSpot{16, 16};
// The dragged orb's time bar, from the pointer: its left end and its rows.
inline constexpr int kTimerBarLeft = -25, kTimerBarTop = 28, kTimerBarBottom = 20;
}  // namespace battle

}  // namespace game::layout
