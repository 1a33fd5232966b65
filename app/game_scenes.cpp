/*
 * Turns a scene id into a new scene object that the caller owns. RunGame hands the factory from
 * GameScenes to the scene manager, so a scene built that way first has the run's position noted
 * when its id is one to resume at. Calling CreateGameScene directly builds the same scene but
 * records nothing.
 */
#include "app/game_scenes.h"

#include "battle/S_Action1.h"
#include "battle/S_Action2.h"
#include "battle/S_Action3.h"
#include "menu/S_Choose.h"
#include "menu/S_Game2.h"
#include "menu/S_Menu.h"
#include "result/S_Result1.h"
#include "result/S_Result2.h"
#include "result/S_Result3.h"
#include "story/S_Game1.h"
#include "story/S_Story2.h"
#include "story/S_Story3.h"
#include "story/S_Story4.h"

namespace app {

using namespace scene;

std::unique_ptr<BaseScene> CreateGameScene(SceneId id, ISceneChanger& changer,
                                           game::Remembered* remembered) {
  switch (id) {
    case Menu: return std::make_unique<S_Menu>(changer, remembered);
    case Choose: return std::make_unique<S_Choose>(changer);
    case Game1: return std::make_unique<S_Game1>(changer, remembered);
    case Story2: return std::make_unique<S_Story2>(changer, remembered);
    case Story3: return std::make_unique<S_Story3>(changer, remembered);
    case Story4: return std::make_unique<S_Story4>(changer, remembered);
    case Game2: return std::make_unique<S_Game2>(changer);
    case Action1: return std::make_unique<S_Action1>(changer);
    case Action2: return std::make_unique<S_Action2>(changer);
    case Action3: return std::make_unique<S_Action3>(changer);
    case Result1: return std::make_unique<S_Result1>(changer, remembered);
    case Result2: return std::make_unique<S_Result2>(changer, remembered);
    case Result3: return std::make_unique<S_Result3>(changer, remembered);
    default: return nullptr;
  }
}

SceneFactory GameScenes(game::Remembered* remembered) {
  // The lambda keeps the bare pointer, so `remembered` must outlive every copy of the factory.
  return [remembered](SceneId id, ISceneChanger& changer) {
    // Recorded before the scene is built, so that nothing the scene sets up, such as a battle's
    // Initialize zeroing the score, changes the progress first.
    if (remembered != nullptr && game::ResumesAt(id)) remembered->RecordRun({id, game::Progress()});
    return CreateGameScene(id, changer, remembered);
  };
}

}  // namespace app
