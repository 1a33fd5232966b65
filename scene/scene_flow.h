// Where each screen leads: the whole path through the game in one table.
// Every route of the story takes the same path; what differs per route is
// only what the scenes show.
#pragma once

#include <array>

#include "scene/scene_id.h"

namespace scene {

// How a screen ends.
enum class Exit {
  Done,      // the normal way on: single play, a script's last click, a won stage
  Controls,  // the title's controls button
  Lost,      // a result screen of a lost stage
};

// How a step leaves the run: the ending and a lost stage end it, and there
// is nothing left to continue.
enum class Run { GoesOn, Ends };

struct FlowStep {
  SceneId from;
  Exit exit;
  SceneId to;
  Run run = Run::GoesOn;
};

inline constexpr std::array kSceneFlow{
    FlowStep{Menu, Exit::Done, Choose},
    FlowStep{Menu, Exit::Controls, Game2},
    FlowStep{Game2, Exit::Done, Menu},
    FlowStep{Choose, Exit::Done, Game1},
    FlowStep{Game1, Exit::Done, Action1},
    FlowStep{Action1, Exit::Done, Result1},
    FlowStep{Result1, Exit::Done, Story2},
    FlowStep{Result1, Exit::Lost, Menu, Run::Ends},
    FlowStep{Story2, Exit::Done, Action2},
    FlowStep{Action2, Exit::Done, Result2},
    FlowStep{Result2, Exit::Done, Story3},
    FlowStep{Result2, Exit::Lost, Menu, Run::Ends},
    FlowStep{Story3, Exit::Done, Action3},
    FlowStep{Action3, Exit::Done, Result3},
    FlowStep{Result3, Exit::Done, Story4},
    FlowStep{Result3, Exit::Lost, Menu, Run::Ends},
    FlowStep{Story4, Exit::Done, Menu, Run::Ends},
};

// The scene that follows; the title for a way out the table does not list.
constexpr SceneId NextScene(SceneId from, Exit exit = Exit::Done) {
  for (const FlowStep& step : kSceneFlow)
    if (step.from == from && step.exit == exit) return step.to;
  return Menu;
}

// Whether leaving `from` this way ends the run.
constexpr bool EndsRun(SceneId from, Exit exit = Exit::Done) {
  for (const FlowStep& step : kSceneFlow)
    if (step.from == from && step.exit == exit) return step.run == Run::Ends;
  return false;
}

}  // namespace scene
