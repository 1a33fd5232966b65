// The ending (S_Story4): a closing narration and the thanks, then the title.
#include <numbers>

#include "story/scripts/shared_lines.h"
#include "story/story_script.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// The knocked-out Octopus and Squid lie on their sides, heads outwards: a
// real quarter turn each way. (The first version of this scene passed 90 and
// 270 as if they were degrees to an operation that takes radians.)
constexpr double kLyingOnRight = std::numbers::pi / 2;
constexpr double kLyingOnLeft = -std::numbers::pi / 2;

// Route 1, the Octopus: all four friends stand together.
Route Octopus() {
  return {.variants = {ika7}, .steps = {
    /* 0 */ {Img(oct1, 20), Img(clione3, 170), Img(wooper1, 320), Img(ika2, 470),
             Row(350, "こうして、海の平和は守られたのであった。")},
    /* 1 */ {Img(oct1, 20), Img(clione3, 170), Img(wooper1, 320), Img(ika2, 470),
             BigRow(30, 350, "Thank you for playing!", kThanksGreen)},
    /* 2 */ {Img(oct1, 20), Img(clione3, 170), Img(wooper1, 320), Img(ika2, 470)},
  }};
}

// Route 2, the Clione: she has beaten the Squid and loses interest in him.
Route Clione() {
  return {.variants = {ika7}, .steps = {
    /* 0 */ {Img(clione3, 20), Img(ika7, 510),
             Row(350, "イカクン：つ、強い・・・")},
    /* 1 */ {Img(clione3, 20),
             Row(350, kThud)},
    /* 2 */ {Img(clione3, 20),
             Row(350, "クリオネちゃん：あれれ、イカクンたおれちゃった♪")},
    /* 3 */ {Img(clione3, 20),
             Row(350, "クリオネちゃん：弱い男の子にはきょうみないよ♪")},
    /* 4 */ {Img(clione3, 20),
             Row(350, "クリオネちゃん：もっと強い王子さまをさがしに行こうっと♪")},
    /* 5 */ {Img(clione3, 20),
             Row(350, "こうしてクリオネちゃんの大冒険がはじまる！！（？）")},
    /* 6 */ {Img(clione3, 20),
             BigRow(30, 350, kThankYouRed, kThanksRed)},
    /* 7 */ {Img(clione3, 20)},
  }};
}

// Route 3, the Wooper: the Human withdraws, and she admits she enjoyed it all.
// From step 1 the rows start at x = 30.
Route Wooper() {
  const Item lyingOctopus = Big2x(oct4, 100, 246, kLyingOnRight);
  const Item lyingSquid = Big2x(ika3, 540, 246, kLyingOnLeft);
  return {.variants = {human, oct4, ika3}, .steps = {
    /* 0 */ {Img(wooper1, 20), Img(clione3, 170), Big2x(human, 574, 216),
             Row(350, "ニンゲン：ぐぬぬ・・・思ったより強いではないか"),
             Row(390, "　　　　　今日のところは引き下がってやろう"),
             Row(430, "　　　　　また会おう、魚介類ども！　フハハハ！")},
    /* 1 */ {Img(wooper1, 20), Img(clione3, 170), Mark(ikari, 210),
             RowAt(30, 350, "クリオネちゃん：なにあの捨てゼリフ、むかつく！"),
             RowAt(30, 390, "　　　　　　　　今度会ったらぶっとばす！")},
    /* 2 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "ウーパーちゃん：うふふっ")},
    /* 3 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "クリオネちゃん：なに笑ってるの？")},
    /* 4 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "ウーパーちゃん：なんだか、楽しいなぁって思ってぇ")},
    /* 5 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "クリオネちゃん：楽しい！？　それに、いつから"),
             RowAt(30, 390, "人間が黒幕だって気づいてたの？")},
    /* 6 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "ウーパーちゃん：えっとぉ、きのうくらいかなぁ")},
    /* 7 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "クリオネちゃん：きのう！？")},
    /* 8 */ {Img(wooper1, 20), Img(clione3, 170),
             RowAt(30, 350, "ウーパーちゃん：ほうっておいたほうが楽しいと思ったの"),
             RowAt(30, 390, "おかげで、すっごいバトルができたし、"),
             RowAt(30, 430, "みんなのヒーローにもなれたよぉ（＾▽＾）")},
    /* 9 */ {Img(wooper1, 20), Img(clione3, 170), Mark(sweat, 210),
             RowAt(30, 350, "クリオネちゃん：（この子、やっぱりふつうじゃない・・・）")},
    /*10 */ {lyingOctopus, lyingSquid,
             RowAt(30, 350, "ちなみにタコとイカはこの後3週間目を覚まさなかったらしい・・・")},
    /*11 */ {lyingOctopus, lyingSquid,
             BigRow(30, 350, kThankYouRed, kThanksRed)},
    /*12 */ {lyingOctopus, lyingSquid},
  }};
}

// Route 4, the Squid: the Human retreats with a threat and vanishes; peace returns.
Route Squid() {
  return {.variants = {human}, .steps = {
    /* 0 */ {Img(clione3, 20), Img(ika2, 170), Big2x(human, 574, 216),
             Row(350, "ニンゲン：ば、ばかな！？")},
    /* 1 */ {Img(clione3, 20), Img(ika2, 170), Big2x(human, 574, 216),
             Row(350, "イカくん：もうおまえの好きにはさせない")},
    /* 2 */ {Img(clione3, 20), Img(ika2, 170), Big2x(human, 574, 216),
             Row(350, "クリオネちゃん：みんなの海は、わたしが守るんだよ♪")},
    /* 3 */ {Img(clione3, 20), Img(ika2, 170), Big2x(human, 574, 216),
             Row(350, "ニンゲン：ぐぬぬ・・・今日のところは引き下がろう"),
             Row(390, "　　　　　だが、あきらめたわけではないぞ"),
             Row(430, "　　　　　せいぜい震えて待つがいい！　フハハハ！")},
    /* 4 */ {Img(clione3, 20), Img(ika2, 170),
             Row(350, "シュンッ！")},
    /* 5 */ {Img(clione3, 20), Img(ika2, 170),
             Row(350, "イカクン・・・：フッ、消えたか")},
    /* 6 */ {Img(clione3, 20), Img(ika2, 170),
             Row(350, "こうして、海に平和が戻った"),
             Row(390, "しかし、この平和がいつまで続くかは、だれにもわからない")},
    /* 7 */ {Img(clione3, 20), Img(ika2, 170),
             Row(350, "彼の活躍はこれからも続く、かもしれない。")},
    /* 8 */ {Img(clione3, 20), Img(ika2, 170),
             BigRow(30, 350, kThankYouRed, kThanksRed)},
    /* 9 */ {Img(clione3, 20), Img(ika2, 170)},
  }};
}

}  // namespace

const SceneScript& Story4Script() {
  static const SceneScript script{
      .name = "S_Story4",
      .scene = scene::Story4,
      .humanPortrait = false,
      .sharedVariants = {},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  };
  return script;
}

}  // namespace story
// clang-format on
