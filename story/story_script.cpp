/*
 * Maps the story's picture names to image files and works out which pictures each route needs
 * beyond the common ones. WithPreloads reads a script's finished steps and stores the result in
 * each route's variants, which the scene loads after the shared lists.
 */
#include "story/story_script.h"

#include <algorithm>

#include "game/characters.h"

namespace story {

// The cast's pictures come from the cast table; the scripts name them by
// their file stems.
const char* PicPath(Pic pic) {
  using game::Cast;
  using game::Who;
  switch (pic) {
    case Pic::oct1: return Cast(Who::Octopus).portrait;
    case Pic::clione3: return Cast(Who::Clione).portrait;
    case Pic::wooper1: return Cast(Who::Wooper).portrait;
    case Pic::ika2: return Cast(Who::Squid).portrait;
    case Pic::human: return Cast(Who::Human).portrait;
    case Pic::clione6: return Cast(Who::Clione).hit;
    case Pic::ika6: return Cast(Who::Squid).hit;
    case Pic::clione7: return Cast(Who::Clione).beaten;
    case Pic::wooper6: return Cast(Who::Wooper).beaten;
    case Pic::oct7: return Cast(Who::Octopus).beaten;
    case Pic::ika7: return Cast(Who::Squid).beaten;
    case Pic::oct4: return Cast(Who::Octopus).battlePortrait;
    case Pic::ika3: return Cast(Who::Squid).battlePortrait;
    case Pic::ikari: return "img/ikari.png";
    case Pic::sweat: return "img/sweat.png";
    case Pic::shock: return "img/shock.png";
    // With no default case, a compiler that checks switches can report a Pic that was left out
    // here.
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
    // Starting from an empty list makes a second run give the same result.
    route.variants.clear();
    // Text items are skipped because their pic is just the default oct1. Story4's Wooper route
    // yields human, oct4 and ika3: its other pictures are portraits or marks.
    for (const Step& step : route.steps)
      for (const Item& item : step.items)
        if (item.kind != Item::Kind::Text && !listed(everyRoute, item.pic) &&
            !listed(route.variants, item.pic))
          route.variants.push_back(item.pic);
    // Comes after the steps, so a picture that a step already added is not listed twice.
    for (Pic pic : route.alsoLoaded)
      if (!listed(route.variants, pic)) route.variants.push_back(pic);
  }
  return script;
}

std::array<const SceneScript*, 4> AllScripts() {
  return {&Game1Script(), &Story2Script(), &Story3Script(), &Story4Script()};
}

}  // namespace story
