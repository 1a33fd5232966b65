/*
 * Checks the parser that turns a text script into input events, one per line: a frame number, an
 * event word and its arguments. Comments and blank lines give no event. A bad line raises
 * ScriptError with the number of that line in the text, and key names go through KeyCodeFromName.
 */
#include "platform/recording/input_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/platform.h"

namespace {

using platform::InputEvent;
using platform::ParseInputScript;
using platform::ScriptError;

std::vector<InputEvent> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseInputScript(in);
}

// Eleven lines give nine events. Frames 4 and 10 each carry two, which keep the order of the text.
// A key may be a letter or a number: E becomes 18, while 31 is taken as it stands.
TEST(InputScript, ParsesEveryEventKindAndSkipsCommentsAndBlanks) {
  auto events = Parse(
      "# a comment\n\n"
      "1 move 100 200\n"
      "2 down L\n"
      "3 up R\n"
      "4 key E down\n"
      "4 key 31 up\n"
      "5 wheel -2\n"
      "9 close\n"
      "10 pointer finger\n"
      "10 menu\n");
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Move);
  EXPECT_EQ(events[0].a, 100);
  EXPECT_EQ(events[0].b, 200);
  EXPECT_EQ(events[1].a, platform::kMouseLeft);
  EXPECT_EQ(events[2].kind, InputEvent::Kind::Up);
  EXPECT_EQ(events[2].a, platform::kMouseRight);
  EXPECT_EQ(events[3].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(events[3].a, 18);
  EXPECT_EQ(events[4].a, 31);
  EXPECT_EQ(events[5].a, -2);
  EXPECT_EQ(events[6].kind, InputEvent::Kind::Close);
  EXPECT_EQ(events[6].frame, 9);
  EXPECT_EQ(events[7].kind, InputEvent::Kind::Pointer);
  EXPECT_EQ(events[7].a, platform::kPointerFinger);
  EXPECT_EQ(events[8].kind, InputEvent::Kind::Menu);
}

TEST(InputScript, MalformedLinesNameTheirLine) {
  const std::pair<const char*, int> cases[] = {{"1 move 10\n", 1},
                                               {"1 move 10 x\n", 1},
                                               {"0 down L\n", 1},
                                               {"1 down X\n", 1},
                                               {"1 pointer pen\n", 1},
                                               {"1 menu now\n", 1},
                                               {"# ok\n2 key 256 down\n", 2},
                                               {"1 key E sideways\n", 1},
                                               {"1 jump\n", 1},
                                               {"x down L\n", 1},
                                               {"1\n", 1},
                                               {"1 close now\n", 1},
                                               {"1 wheel\n", 1},
                                               {"1 move 1 2\n1 key ! up\n", 2}};
  for (const auto& [text, line] : cases) {
    try {
      Parse(text);
      // Not fatal, so the remaining cases still run after one is wrongly accepted.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), line) << text;
    }
  }
}

// Letters match in either case and give keyboard scan codes, not character codes. A decimal up to
// 255 stands for itself, and an unknown name gives -1.
TEST(InputScript, KeyNamesMapToScanCodes) {
  EXPECT_EQ(platform::KeyCodeFromName("E"), 18);
  EXPECT_EQ(platform::KeyCodeFromName("s"), 31);
  EXPECT_EQ(platform::KeyCodeFromName("C"), 46);
  EXPECT_EQ(platform::KeyCodeFromName("Q"), 16);
  EXPECT_EQ(platform::KeyCodeFromName("255"), 255);
  EXPECT_EQ(platform::KeyCodeFromName("EE"), -1);
}

}  // namespace
