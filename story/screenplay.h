// How the scripts are written. A route is played like a screenplay: the cast
// on stage carries over from step to step, so a step names only who enters,
// leaves, moves or changes picture; a spoken line names its speaker, and the
// label and the indent of its continuation rows follow from that name. The
// result is the plain step lists of story_script.h, which the engine plays.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "story/story_script.h"

namespace story {

struct Speaker {
  std::string label;
};
// Two voices at once, labelled "クリオネちゃん・イカくん".
Speaker operator&(const Speaker& a, const Speaker& b);

inline const Speaker kOctopus{"タコすけ"};
inline const Speaker kClione{"クリオネちゃん"};
inline const Speaker kWooper{"ウーパーちゃん"};
inline const Speaker kSquid{"イカクン"};
inline const Speaker kSquidInHiragana{"イカくん"};  // as a few lines spell him
inline const Speaker kHuman{"ニンゲン"};
inline const Speaker kStranger{"？？？"};  // the Human, not yet named

// Rows of one step's text. They follow one another down the window from the
// first row, at the margin, unless `placed`.
struct Lines {
  std::vector<std::string> rows;
  FontKind font = FontKind::Text;
  Rgb color = kBlack;
  bool placed = false;  // drawn at x on the first row's line, over whatever flows there
  int x = 0;

  // The same rows in the large font.
  Lines Big() const {
    Lines big = *this;
    big.font = FontKind::Big;
    return big;
  }
};

// "label：first", and each further row indented with a full-width space per
// character of "label：", so that the speech lines up under its first
// character. An empty `first` leaves the label alone on its row.
Lines SayRows(const Speaker& who, const std::string& first, const std::vector<std::string>& more);
// The same, its further rows starting at the margin.
Lines SayFlushRows(const Speaker& who, const std::string& first,
                   const std::vector<std::string>& more);

template <std::convertible_to<std::string>... More>
Lines Say(const Speaker& who, const std::string& first, const More&... more) {
  return SayRows(who, first, {std::string(more)...});
}
template <std::convertible_to<std::string>... More>
Lines SayFlush(const Speaker& who, const std::string& first, const More&... more) {
  return SayFlushRows(who, first, {std::string(more)...});
}
// Rows drawn just as written: narration, or a line laid out by hand.
template <std::convertible_to<std::string>... Rows>
Lines Narrate(const Rows&... rows) {
  return {.rows = {std::string(rows)...}};
}
template <std::convertible_to<std::string>... Rows>
Lines AsWritten(const Rows&... rows) {
  return {.rows = {std::string(rows)...}};
}
// One row in the large font at x, on the first row's line.
inline Lines BigRow(int x, const std::string& text, Rgb color = kBlack) {
  return {.rows = {text}, .font = FontKind::Big, .color = color, .placed = true, .x = x};
}

// Which is drawn over which within a step.
enum class Layering : std::uint8_t {
  TextOverPictures,  // the cast, then the step's marks, then its rows
  PicturesOverText,  // the step's marks, then its rows, then the cast
};

struct Staging {
  int rowGap = 40;  // from one row to the next
  Layering layering = Layering::TextOverPictures;
  std::vector<Pic> alsoLoaded{};  // loaded on the route though no step shows them
};

class Screenplay {
 public:
  explicit Screenplay(Staging staging = {});

  // Changes to the stage; they hold until changed again. Whoever enters is
  // drawn over everyone already on stage.
  Screenplay& Enter(Pic pic, int x);  // a portrait, its top edge at y = 120
  Screenplay& Enter(const Item& picture);
  Screenplay& Leave(Pic pic);
  Screenplay& ClearStage();
  Screenplay& Move(Pic pic, int x);
  // A new pose in the same place and the same drawing order.
  Screenplay& Becomes(Pic from, Pic to);
  // Drawn over everyone else from now on.
  Screenplay& BringToFront(Pic pic);
  // The whole cast, in drawing order: for a step that regroups everyone.
  Screenplay& Lineup(std::initializer_list<Item> cast);
  // Where rows start, from the next step on (50 at first).
  Screenplay& Margin(int x);

  // For the next step only.
  Screenplay& Mark(Pic mark, int x);  // an emotion mark, standing like a portrait
  Screenplay& Animate(Pic pic, Motion motion);
  Screenplay& Clock(Counter counter);

  // One step: the stage as it stands, with these rows.
  template <std::same_as<Lines>... Parts>
  Screenplay& Show(const Parts&... parts) {
    return Play({parts...});
  }
  template <std::convertible_to<std::string>... More>
  Screenplay& Say(const Speaker& who, const std::string& first, const More&... more) {
    return Play({story::Say(who, first, more...)});
  }
  template <std::convertible_to<std::string>... Rows>
  Screenplay& Narrate(const Rows&... rows) {
    return Play({story::Narrate(rows...)});
  }

  // The closing step, drawn only in the frame of the last click: the stage
  // as it stands, without rows.
  Route End();

 private:
  Screenplay& Play(std::vector<Lines> parts);
  Item& OnStage(Pic pic);

  Staging staging_;
  Route route_;
  std::vector<Item> cast_;
  int margin_ = 50;
  std::vector<Item> marks_;
  std::vector<std::pair<Pic, Motion>> motions_;
  Counter clock_;
};

}  // namespace story
