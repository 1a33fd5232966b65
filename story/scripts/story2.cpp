// After the first battle (S_Story2): the beaten one remembers nothing, and
// the trouble spreads.
#include "story/scripts/shared_lines.h"
#include "story/story_script.h"

// clang-format off
namespace story {

namespace {

using enum Pic;
using namespace lines;

// Route 1, the Octopus: the Clione wakes up confused; then the Squid,
// controlled, attacks.
Route Octopus() {
  return {.variants = {clione7}, .steps = {
    /* 0 */ {Img(oct1, 20), Img(clione3, 510), Img(clione7, 510),
             Row(350, "クリオネちゃん：・・・・・・")},
    /* 1 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "クリオネちゃん：はっ！")},
    /* 2 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "クリオネちゃん：わたし、何してたんだっけ？")},
    /* 3 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "タコすけ：いきなりおいらにおそいかかってきたんだよ！")},
    /* 4 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "クリオネちゃん：えー？　そんなの覚えてないよ♪")},
    /* 5 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "タコすけ：でも・・・")},
    /* 6 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "そのとき、突然タコすけに攻撃するものが！")},
    /* 7 */ {Img(oct1, 20), Img(clione3, 510),
             Row(350, "タコすけ：！？！？")},
    /* 8 */ {Img(oct1, 20), Img(ika2, 510),
             Row(350, "イカクン：ウオオオォォ！！")},
    /* 9 */ {Img(oct1, 20), Img(ika2, 510),
             Row(350, "タコすけ：イカクン！？　いったいどうしちゃったのさ！")},
    /*10 */ {Img(oct1, 20), Img(ika2, 510),
             Row(350, "イカクン：タコスケ、タオス・・・")},
    /*11 */ {Img(oct1, 20), Img(ika2, 510),
             Row(350, "タコすけ：やめてよ、イカクン！")},
    /*12 */ {Img(oct1, 20), Img(ika2, 510)},
  }};
}

// Route 2, the Clione: she turns on the Octopus for talking with the Squid.
Route Clione() {
  return {.variants = {wooper6}, .steps = {
    /* 0 */ {Img(clione3, 20), Img(wooper6, 510),
             Row(350, "ウーパーちゃん：潮のお話をしてただけなのにぃ・・・")},
    /* 1 */ {Img(clione3, 20), Img(wooper6, 510),
             Row(350, "ウーパーちゃん：ふぇぇ・・・")},
    /* 2 */ {Img(clione3, 20), Img(ika2, 400),
             Row(350, "イカクン：フフッ・・・")},
    /* 3 */ {Img(clione3, 20), Img(oct1, 510), Img(ika2, 400),
             Row(350, "タコすけ：イカクン、笑ってる場合じゃないよ・・・")},
    /* 4 */ {Img(clione3, 20), Img(oct1, 510), Mark(ikari, 80),
             Row(350, "クリオネちゃん：イカクンが男の子とまでしゃべってる！")},
    /* 5 */ {Img(clione3, 20), Img(oct1, 510), Mark(ikari, 80),
             Row(350, "クリオネちゃん：もう、みんなまとめてぶっとばす！")},
    /* 6 */ {Img(clione3, 20), Img(oct1, 510),
             Row(350, "クリオネちゃん：タコすけ、勝負だよ♪")},
    /* 7 */ {Img(clione3, 20), Img(oct1, 510),
             Row(350, "タコすけ：うわあっ！？")},
    /* 8 */ {Img(clione3, 20), Img(oct1, 510)},
  }};
}

// Route 3, the Wooper: she has knocked the Octopus out; the Squid is appalled.
Route Wooper() {
  return {.variants = {oct7}, .steps = {
    /* 0 */ {Img(oct7, 510), Img(wooper1, 20),
             Row(350, "タコすけ：うぅ・・・")},
    /* 1 */ {Img(oct7, 510), Img(wooper1, 20),
             Row(350, "クリオネちゃん：ほ、本当にやっちゃった・・・")},
    /* 2 */ {Img(wooper1, 20), Img(ika2, 510),
             Row(350, "ウーパーちゃん：ちょっと強くなぐりすぎたかなぁ？")},
    /* 3 */ {Img(wooper1, 20), Img(ika2, 510), Mark(ikari, 540),
             Row(350, "イカクン：死んでしまったらどうするんだ！")},
    /* 4 */ {Img(wooper1, 20), Img(ika2, 510), Mark(ikari, 540),
             Row(350, "ウーパーちゃん：だいじょうぶだよぉ。"),
             Row(390, "　　　　　　　　タコすけくん、ふつうじゃなかったもん"),
             Row(430, "　　　　　　　　ほうっておいたら、もっと危なかったよぉ")},
    /* 5 */ {Img(wooper1, 20), Img(ika6, 510), Mark(sweat, 540),
             Row(350, "イカクン：キミがこんなに変なやつだったとは・・・")},
    /* 6 */ {Img(wooper1, 20), Img(ika2, 510),
             Row(350, "ウーパーちゃん：ひどいよぉ～（；＿；）")},
    /* 7 */ {Img(wooper1, 20), Img(ika2, 510),
             Row(350, "イカクン：仲間を平気で傷つけるやつは許さない。"),
             Row(390, "　　　　　キミもなぐらせてもらうよ")},
    /* 8 */ {Img(wooper1, 20), Img(ika2, 510),
             Row(350, "ウーパーちゃん：女の子にそんなこと言うなんてひどぉい"),
             Row(390, "　　　　　　　　わたしも、もうだまってないよぉ")},
    /* 9 */ {Img(wooper1, 20)},
  }};
}

// Route 4, the Squid: he questions the Clione; the mad Octopus arrives.
// Rows 25 apart.
Route Squid() {
  return {.variants = {}, .steps = {
    /* 0 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265), Mark(ikari, 540),
             Row(350, "イカクン：クリオネちゃん、なんでケンカなんか売ったんだ？"),
             Row(375, "　　　　　まさか、キミまで"),
             Row(400, "　　　　　正気を失ってるんじゃないだろうな")},
    /* 1 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "クリオネちゃん：わたしは正気だよ♪"),
             Row(375, "　　　　　　　　ウーパーちゃんにやきもちやいただけ♪")},
    /* 2 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265), Mark(sweat, 50),
             Row(350, "イカクン："),
             Row(375, "（・・・この子は昔からこうだったな）")},
    /* 3 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, kSquidYouNoticedToo),
             Row(375, kSquidTheSeaIsStrange)},
    /* 4 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "クリオネちゃん：最近、正気をなくしちゃう子が"),
             Row(375, "　　　　　　　　たくさんいるみたいだよ♪")},
    /* 5 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "ウーパーちゃん：わたしはねぇ、クリオネちゃんとちがって"),
             Row(375, "　　　　　　　　おかしくなった子が、ふんいきで"),
             Row(400, "　　　　　　　　すぐにわかるんだよぉ")},
    /* 6 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "イカクン：ふんいきでわかるのか？")},
    /* 7 */ {Img(ika2, 20), Img(wooper1, 510), Img(clione3, 265),
             Row(350, "ウーパーちゃん：うん。ほら、あんなふうにねぇ")},
    /* 8 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "タコすけ：ｸﾞｩｩｩ･･･")},
    /* 9 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "イカクン・クリオネちゃん：なっ・・・！？")},
    /*10 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "イカクン：タコすけ、どうしたんだ！？")},
    /*11 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "タコすけ：ﾕﾙｻﾅｲ･･･")},
    /*12 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "イカクン：いったいだれがこんなことを・・・")},
    /*13 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "タコすけ：ﾆﾝｹﾞﾝ･･･")},
    /*14 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "イカクン：人間が、こんなひどいことを・・・！？")},
    /*15 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "タコすけ：オマエタチ、ミンナ、タオス")},
    /*16 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500),
             Row(350, "クリオネちゃん・ウーパーちゃん：ひっ・・・！")},
    /*17 */ {Img(wooper1, 20), Img(clione3, 180), Img(ika2, 340), Img(oct1, 500),
             Row(350, "イカクン：二人は下がって。タコすけの目はボクが覚まさせる")},
    /*18 */ {Img(ika2, 20), Img(wooper1, 180), Img(clione3, 340), Img(oct1, 500)},
  }};
}

}  // namespace

const SceneScript& Story2Script() {
  static const SceneScript script{
      .name = "S_Story2",
      .scene = scene::Story2,
      .humanPortrait = false,
      .sharedVariants = {ika6},
      .routes = {Octopus(), Clione(), Wooper(), Squid()},
  };
  return script;
}

}  // namespace story
// clang-format on
