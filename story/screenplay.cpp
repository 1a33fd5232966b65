/*
 * Builds a route step by step from a stage that persists. The cast and the margin carry over,
 * while marks, motions and the clock gather for one step and are cleared by Play, which turns
 * everything into a flat list of items. End adds the closing step and hands the route over, so a
 * Screenplay serves for one route. Naming a picture that is not on stage, or entering one twice,
 * throws std::logic_error.
 */
#include "story/screenplay.h"

#include <algorithm>
#include <stdexcept>

namespace story {

namespace {

constexpr int kFirstRowY = 350;
constexpr const char* kColon = "：";
constexpr const char* kIndentSpace = "　";  // U+3000, as wide as one character of a label

// Characters, not bytes: the labels are UTF-8.
std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string PicName(Pic pic) { return PicPath(pic); }

}  // namespace

Speaker operator&(const Speaker& a, const Speaker& b) { return {a.label + "・" + b.label}; }

Lines SayFlushRows(const Speaker& who, const std::string& first,
                   const std::vector<std::string>& more) {
  Lines lines{.rows = {who.label + kColon + first}};
  lines.rows.insert(lines.rows.end(), more.begin(), more.end());
  return lines;
}

Lines SayRows(const Speaker& who, const std::string& first, const std::vector<std::string>& more) {
  std::string indent;
  // One full-width space for each character of label and colon: クリオネちゃん： has 8 characters, so 8
  // spaces; counting bytes would give 24.
  for (std::size_t i = CharacterCount(who.label + kColon); i > 0; --i) indent += kIndentSpace;
  Lines lines = SayFlushRows(who, first, {});
  for (const std::string& row : more) lines.rows.push_back(indent + row);
  return lines;
}

Screenplay::Screenplay(Staging staging) : staging_(std::move(staging)) {
  route_.alsoLoaded = staging_.alsoLoaded;
}

// The reference points into cast_, so it holds only until someone enters or leaves.
Item& Screenplay::OnStage(Pic pic) {
  auto it = std::find_if(cast_.begin(), cast_.end(), [pic](const Item& i) { return i.pic == pic; });
  if (it == cast_.end()) throw std::logic_error(PicName(pic) + " is not on stage");
  return *it;
}

Screenplay& Screenplay::Enter(Pic pic, int x) { return Enter(Img(pic, x)); }

Screenplay& Screenplay::Enter(const Item& picture) {
  for (const Item& i : cast_)
    if (i.pic == picture.pic) throw std::logic_error(PicName(picture.pic) + " is on stage already");
  cast_.push_back(picture);
  return *this;
}

Screenplay& Screenplay::Leave(Pic pic) {
  const Item& leaving = OnStage(pic);
  // The reference's distance from the start of the vector gives the position to erase.
  cast_.erase(cast_.begin() + (&leaving - cast_.data()));
  return *this;
}

Screenplay& Screenplay::ClearStage() {
  cast_.clear();
  return *this;
}

Screenplay& Screenplay::Move(Pic pic, int x) {
  OnStage(pic).x = x;
  return *this;
}

Screenplay& Screenplay::Becomes(Pic from, Pic to) {
  Item& item = OnStage(from);
  item.pic = to;
  return *this;
}

Screenplay& Screenplay::BringToFront(Pic pic) {
  // A copy, since Leave erases the element that a reference would point to.
  const Item moved = OnStage(pic);
  Leave(pic);
  cast_.push_back(moved);
  return *this;
}

Screenplay& Screenplay::Lineup(std::initializer_list<Item> cast) {
  cast_.clear();
  for (const Item& item : cast) Enter(item);
  return *this;
}

Screenplay& Screenplay::Margin(int x) {
  margin_ = x;
  return *this;
}

Screenplay& Screenplay::Mark(Pic mark, int x) {
  marks_.push_back(Img(mark, x));
  return *this;
}

Screenplay& Screenplay::Animate(Pic pic, Motion motion) {
  // Called only for its check: a motion for a picture not on stage throws here instead of being
  // silently dropped in Play.
  OnStage(pic);
  motions_.emplace_back(pic, motion);
  return *this;
}

Screenplay& Screenplay::Clock(Counter counter) {
  clock_ = counter;
  return *this;
}

Screenplay& Screenplay::Play(std::vector<Lines> parts) {
  // Motions go onto this copy, so the cast itself stays still and the next step does not repeat
  // them.
  std::vector<Item> pictures = cast_;
  for (const auto& [pic, motion] : motions_)
    for (Item& item : pictures)
      if (item.pic == pic) item.motion = motion;

  std::vector<Item> rows;
  int y = kFirstRowY;
  for (const Lines& part : parts)
    for (const std::string& row : part.rows) {
      rows.push_back({.kind = Item::Kind::Text,
                      .x = part.placed ? part.x : margin_,
                      .y = part.placed ? kFirstRowY : y,
                      .text = row,
                      .font = part.font,
                      .color = part.color});
      // A placed row takes no space in the flow. With a gap of 40, rows stand at 350, 390 and 430,
      // and a placed row between them stays at 350 without pushing the next one down.
      if (!part.placed) y += staging_.rowGap;
    }

  Step step;
  step.counter = clock_;
  auto append = [&step](const std::vector<Item>& items) {
    step.items.insert(step.items.end(), items.begin(), items.end());
  };
  // The order of the items is the drawing order, later ones over earlier ones.
  if (staging_.layering == Layering::TextOverPictures) {
    append(pictures);
    append(marks_);
    append(rows);
  } else {
    append(marks_);
    append(rows);
    append(pictures);
  }
  route_.steps.push_back(std::move(step));

  marks_.clear();
  motions_.clear();
  clock_ = {};
  return *this;
}

Route Screenplay::End() {
  // Checked before Play, which would put these leftovers into the closing step and clear them.
  if (!marks_.empty() || !motions_.empty() || clock_.form != Counter::Form::Keep)
    throw std::logic_error("a mark, motion or clock is left for a step that never comes");
  Play({});
  return std::move(route_);
}

}  // namespace story
