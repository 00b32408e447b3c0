/*
 * Runs two small simulations side by side and turns their state into clips, movement and text.
 * Start creates the agent world and the guard's behaviour tree. Each Update advances the world,
 * passes the man's last shown state to the guard, runs the tree, and then lets Show read the
 * agents and refresh figures and labels. The Guard struct is the link between the component and
 * the tree's nodes.
 */
#include "devscenes/AgentWorldView.h"

#include <cstdio>

#include "kits/agents/BaseWorld.h"
#include "kits/agents/Man.h"
#include "kits/agents/Women.h"
#include "kits/bevtree/BevNodeTerminal.h"
#include "kits/bevtree/BevTreeFactory.h"
#include "platform/anim/Animation.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/math/Quaternion.h"
#include "platform/render/TextMesh.h"
#include "platform/time/Time.h"

namespace devscenes {
namespace {

using kits::Man;
using kits::Women;
using L = sv::ClipLibrary;

// One row of a lookup table: a state object, known by its address, with the name to write and the
// clip to play.
struct Shown {
  const void* state;
  const char* name;
  std::string_view clip;
};

// Returns the name and sets `clip` as a second result. A state that is not in the table, null
// included, gives "-" and the idle clip.
std::string Describe(const void* state, std::initializer_list<Shown> table, std::string_view& clip) {
  for (const Shown& s : table) {
    if (s.state == state) {
      clip = s.clip;
      return s.name;
    }
  }
  clip = L::kIdle;
  return "-";
}

// Called every frame, so the check for a clip already playing keeps the same fade from being asked
// for again and again. A figure without an Animation is skipped.
void Play(sv::Animation* clips, std::string_view clip) {
  if (clips && !clips->IsPlaying(clip)) clips->CrossFade(clip, 0.3f);
}

// Walks the guard to a spot on the x axis, then finishes.
class PaceTo : public kits::BevNodeTerminal<Guard> {
 public:
  PaceTo(float x, const char* name) : kits::BevNodeTerminal<Guard>(nullptr), x(x), name(name) {}

 protected:
  void _DoEnter(Guard& g) override { g.doing = name; }
  // Moves at 1.2 units a second: a frame of 0.02 s gives a step of 0.024. From 4.49 towards 4.5
  // the gap of 0.01 is within the step, so he is set exactly on 4.5 and the node finishes. Without
  // that snap he could overshoot and swing about the spot.
  int _DoExecute(Guard& g, Guard&) override {
    if (!g.body) return kits::CBehaviorTree::k_BRS_Finish;
    sv::Vector3 at = g.body->position();
    const float step = 1.2f * sv::Time::deltaTime();
    const float gap = x - at.x;
    Play(g.clips.get(), L::kWalk);
    g.body->SetRotation(sv::Quaternion::Euler(0, gap > 0 ? 90.0f : -90.0f, 0));
    if (std::abs(gap) <= step) {
      at.x = x;
      g.body->SetPosition(at);
      return kits::CBehaviorTree::k_BRS_Finish;
    }
    at.x += gap > 0 ? step : -step;
    g.body->SetPosition(at);
    return kits::CBehaviorTree::k_BRS_Executing;
  }

 private:
  float x;
  const char* name;
};

// Never finishes by itself: it keeps answering Executing, so it ends only when the tree stops
// choosing it.
class Hush : public kits::BevNodeTerminal<Guard> {
 public:
  Hush() : kits::BevNodeTerminal<Guard>(nullptr) {}

 protected:
  void _DoEnter(Guard& g) override { g.doing = "keeps quiet"; }
  int _DoExecute(Guard& g, Guard&) override {
    Play(g.clips.get(), L::kIdle);
    return kits::CBehaviorTree::k_BRS_Executing;
  }
};

struct ManSleeps : kits::BevNodePrecondition<Guard> {
  bool ExternalCondition(Guard& g) override { return g.manSleeps; }
};

}  // namespace

// Constructor and destructor are defined here because the header only declares BaseWorld, and
// deleting it through unique_ptr needs the full type.
AgentWorldView::AgentWorldView() = default;
AgentWorldView::~AgentWorldView() = default;

void AgentWorldView::Start() {
  world = std::make_unique<kits::BaseWorld>();
  world->test();
  using Factory = kits::CBehaviorTree::BevTreeFactory<Guard>;
  auto root = Factory::CreatePrioritySelectorNode(nullptr, "guard");
  // Hush joins the selector ahead of the pace sequence, so keeping quiet takes priority while its
  // precondition holds.
  auto hush = std::make_shared<Hush>();
  hush->SetNodePrecondition(std::make_shared<ManSleeps>());
  root->AddChildNode(hush);
  auto pace = Factory::CreateSequenceNode(root, "pace");
  pace->AddChildNode(std::make_shared<PaceTo>(4.5f, "paces right"));
  pace->AddChildNode(std::make_shared<PaceTo>(2.5f, "paces left"));
  tree = std::make_unique<kits::CBehaviorTree::BevTree<Guard>>(guard);
  tree->Root(root);
}

void AgentWorldView::Update() {
  world->Update();
  // manState still holds what Show stored in the previous frame, so the guard reacts one frame
  // after the man falls asleep. In the first frame it is empty and counts as awake.
  guard.manSleeps = manState == "Sleep";
  tree->Update();
  Show();
}

void AgentWorldView::Show() {
  // The casts are unchecked: entity 0 must be the man and entity 1 the woman. If either is
  // missing, clips, states and labels all stay as they were.
  auto* m = static_cast<Man*>(world->GetEnity(0));
  auto* w = static_cast<Women*>(world->GetEnity(1));
  if (!m || !w) return;
  std::string_view clip;
  manState = Describe(m->getStateMachine().CurState(),
                      {{&Man::Work_State, "Work", L::kRun},
                       {&Man::GoHome_State, "GoHome", L::kIdle},
                       {&Man::Sleep_State, "Sleep", L::kFall},
                       {&Man::GoOut_State, "GoOut", L::kIdle}},
                      clip);
  Play(man.get(), clip);
  womenState = Describe(w->getStateMachine().CurState(),
                        {{&Women::BoilWater_State, "BoilWater", L::kWalk},
                         {&Women::Cook_State, "Cook", L::kWalk},
                         {&Women::Rest_State, "Rest", L::kIdle}},
                        clip);
  Play(women.get(), clip);
  char line[96];
  std::snprintf(line, sizeof line, "Man: %s\ntired %.1f", manState.c_str(), m->m_tire);
  if (manLabel) manLabel->text = line;
  std::snprintf(line, sizeof line, "Woman: %s\nwater %.0f  food %.1f", womenState.c_str(),
                w->m_waterTemperature, w->m_foodTemperature);
  if (womenLabel) womenLabel->text = line;
  if (guardLabel) guardLabel->text = "Guard " + guard.doing;
}

}  // namespace devscenes
