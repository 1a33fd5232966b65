#include "story/story_script.h"

#include <algorithm>

namespace story {

const char* PicPath(Pic pic) {
  switch (pic) {
    case Pic::oct1: return "img/oct1.png";
    case Pic::clione3: return "img/clione3.png";
    case Pic::wooper1: return "img/wooper1.png";
    case Pic::ika2: return "img/ika2.png";
    case Pic::human: return "img/human.png";
    case Pic::clione6: return "img/clione6.png";
    case Pic::ika6: return "img/ika6.png";
    case Pic::clione7: return "img/clione7.png";
    case Pic::wooper6: return "img/wooper6.png";
    case Pic::oct7: return "img/oct7.png";
    case Pic::ika7: return "img/ika7.png";
    case Pic::oct4: return "img/oct4.png";
    case Pic::ika3: return "img/ika3.png";
    case Pic::ikari: return "img/ikari.png";
    case Pic::sweat: return "img/sweat.png";
    case Pic::shock: return "img/shock.png";
    case Pic::kCount: break;
  }
  return "";
}

SceneScript WithPreloads(SceneScript script) {
  std::vector<Pic> everyRoute(kPortraits.begin(), kPortraits.end());
  if (script.humanPortrait) everyRoute.push_back(Pic::human);
  everyRoute.insert(everyRoute.end(), script.sharedVariants.begin(), script.sharedVariants.end());
  everyRoute.insert(everyRoute.end(), kMarks.begin(), kMarks.end());
  auto listed = [](const std::vector<Pic>& list, Pic pic) {
    return std::find(list.begin(), list.end(), pic) != list.end();
  };
  for (Route& route : script.routes) {
    route.variants.clear();
    for (const Step& step : route.steps)
      for (const Item& item : step.items)
        if (item.kind != Item::Kind::Text && !listed(everyRoute, item.pic) &&
            !listed(route.variants, item.pic))
          route.variants.push_back(item.pic);
    for (Pic pic : route.alsoLoaded)
      if (!listed(route.variants, pic)) route.variants.push_back(pic);
  }
  return script;
}

std::array<const SceneScript*, 4> AllScripts() {
  return {&Game1Script(), &Story2Script(), &Story3Script(), &Story4Script()};
}

}  // namespace story
