// The rules a script is written by: what carries over from step to step,
// how a speaker's rows are laid out, and the slips the screenplay refuses.
#include "story/screenplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace story;
using enum Pic;

// Flattens a step into strings in item order, so one comparison checks both what is shown and its
// place in the list. A text row gives its text and a picture gives path@x, as in
// "img/oct1.png@20". Rows' x, as well as y, font and motion, are left out, so tests check those on
// the items themselves.
std::vector<std::string> Names(const Step& step) {
  std::vector<std::string> out;
  for (const Item& item : step.items)
    out.push_back(item.kind == Item::Kind::Text
                      ? item.text
                      : std::string(PicPath(item.pic)) + "@" + std::to_string(item.x));
  return out;
}

// One per character of the label and its colon.
std::string FullWidthSpaces(int n) {
  // Built as a string because U+3000 takes several bytes in UTF-8 and does not fit in a char.
  std::string out;
  for (int i = 0; i < n; ++i) out += "\u3000";
  return out;
}

TEST(Screenplay, TheCastAndMarginCarryOverWhileMarksMotionsAndTheClockLastOneStep) {
  Screenplay p({.rowGap = 25});
  p.Enter(oct1, 20).Enter(clione3, 510);
  p.Mark(ikari, 80).Animate(clione3, Motion::OctopusCharges).Clock(CappedSlide(9)).Narrate("a");
  p.Move(oct1, 40).Margin(30).Say(kSquid & kWooper, "b", "c");
  const Route route = p.End();

  // Narrate and Say close one step each; End adds the third, which holds only the cast.
  ASSERT_EQ(route.steps.size(), 3u);
  EXPECT_EQ(Names(route.steps[0]),
            (std::vector<std::string>{"img/oct1.png@20", "img/clione3.png@510", "img/ikari.png@80",
                                      "a"}));
  EXPECT_EQ(route.steps[0].items[1].motion, Motion::OctopusCharges);
  EXPECT_EQ(route.steps[0].counter.form, Counter::Form::CappedSlide);

  // The second row is indented under the first one's words: the label has 4 + 1 + 7 characters and
  // its colon makes 13. The mark from the step before is gone, while both pictures stay in order
  // of entry.
  EXPECT_EQ(Names(route.steps[1]),
            (std::vector<std::string>{"img/oct1.png@40", "img/clione3.png@510",
                                      "イカクン・ウーパーちゃん：b", FullWidthSpaces(13) + "c"}));
  EXPECT_EQ(route.steps[1].items[1].motion, Motion::None);
  EXPECT_EQ(route.steps[1].counter.form, Counter::Form::Keep);
  EXPECT_EQ(route.steps[1].items[2].x, 30);
  // One rowGap below the first line: 350 + 25.
  EXPECT_EQ(route.steps[1].items[3].y, 375);

  EXPECT_EQ(Names(route.steps[2]),
            (std::vector<std::string>{"img/oct1.png@40", "img/clione3.png@510"}));
}

TEST(Screenplay, ABigRowStandsOnTheFirstLineAndRowsCanBeDrawnUnderThePictures) {
  Screenplay p({.layering = Layering::PicturesOverText});
  p.Enter(ika2, 20).Mark(sweat, 50).Show(Say(kOctopus, "x", "y"), BigRow(320, "!"));
  const Route route = p.End();
  // With PicturesOverText the order is marks, rows, then the cast, so ika2 comes last although it
  // entered first.
  EXPECT_EQ(Names(route.steps[0]),
            (std::vector<std::string>{"img/sweat.png@50", "タコすけ：x", FullWidthSpaces(5) + "y",
                                      "!", "img/ika2.png@20"}));
  // Two rows come before it, yet its y is still 350: a big row does not move down a line.
  const Item& big = route.steps[0].items[3];
  EXPECT_EQ(big.x, 320);
  EXPECT_EQ(big.y, 350);
  EXPECT_EQ(big.font, FontKind::Big);
}

TEST(Screenplay, RefusesToDirectSomeoneWhoIsNotOnStage) {
  // Each slip runs with only oct1 on stage, so ika2 is the absent one, and entering oct1 again is
  // the duplicate. The last slip ends the script with a mark that no line follows.
  const std::vector<std::pair<const char*, std::function<void(Screenplay&)>>> slips = {
      {"leave", [](Screenplay& p) { p.Leave(ika2); }},
      {"move", [](Screenplay& p) { p.Move(ika2, 20); }},
      {"change pose", [](Screenplay& p) { p.Becomes(ika2, ika6); }},
      {"bring to front", [](Screenplay& p) { p.BringToFront(ika2); }},
      {"animate", [](Screenplay& p) { p.Animate(ika2, Motion::SquidFlies); }},
      {"enter twice", [](Screenplay& p) { p.Enter(oct1, 510); }},
      {"a mark after the last line", [](Screenplay& p) { p.Mark(ikari, 80).End(); }},
  };
  for (const auto& [name, slip] : slips) {
    // A new screenplay for each slip keeps a refused call from affecting the next case. Enter
    // stays outside EXPECT_THROW, so a throw from the setup cannot pass for the refusal under
    // test.
    Screenplay p;
    p.Enter(oct1, 20);
    EXPECT_THROW(slip(p), std::logic_error) << name;
  }
}

}  // namespace
