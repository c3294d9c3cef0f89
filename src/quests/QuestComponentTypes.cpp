/*
 * Ties each component class of the quest windows, tutorial steps, step controllers and HUD buttons
 * to the name by which templates ask for it. The string is the link between template data and C++
 * type, so it has to stay as the templates spell it, whatever happens to the class name. A new
 * component that templates should create needs both its include and a line here.
 */
#include "quests/QuestComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "quests/BuyPlaneItemCtr.h"
#include "quests/ClickCloseSpeedUpCtr.h"
#include "quests/ClickDialyAirdropBoxBtn.h"
#include "quests/ClickRankCtr.h"
#include "quests/ClickStep.h"
#include "quests/ClickUpgradeAirlineLevelCtr.h"
#include "quests/CliclSuppliesBtnCtr.h"
#include "quests/CliclUpgradePageBtnCtr.h"
#include "quests/CostDiamondToSpeedUpCtr.h"
#include "quests/CustomNav.h"
#include "quests/CutScenesView.h"
#include "quests/FreeBonusItemCtr.h"
#include "quests/GuideItemCtr.h"
#include "quests/GuideView.h"
#include "quests/IntroCtr.h"
#include "quests/IntroStep.h"
#include "quests/BottomItem.h"
#include "quests/HonorStarAnima.h"
#include "quests/MSTaskButton.h"
#include "quests/MSTaskItem.h"
#include "quests/MSTaskSwitcherTabItem.h"
#include "quests/MSTaskTimeItem.h"
#include "quests/MSTaskView.h"
#include "quests/MedalBtn.h"
#include "quests/MergePlaneItemCtr.h"
#include "quests/MoveStep.h"
#include "quests/OpenBoxItemCtr.h"
#include "quests/PutPlaneItemCtr.h"
#include "quests/QuestContent.h"
#include "quests/QuestView.h"
#include "quests/RetrunPlaneItemCtr.h"
#include "quests/TaskItemView.h"
#include "quests/TaskRewardBar.h"
#include "quests/TaskStatusBar.h"
#include "quests/TaskView.h"
#include "quests/TitleContainer.h"
#include "quests/UIFocusHelper.h"
#include "quests/WeakGuideView.h"

// Each call names its class as a template argument, so the full class definition must be included
// above; a forward declaration would not do for creating it.
void RegisterQuestComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<WeakGuideView>("WeakGuideView");
  ComponentRegistry::Register<MedalBtn>("MedalBtn");
  ComponentRegistry::Register<MSTaskView>("MSTaskView");
  ComponentRegistry::Register<MSTaskItem>("MSTaskItem");
  ComponentRegistry::Register<MSTaskSwitcherTabItem>("MSTaskSwitcherTabItem");
  ComponentRegistry::Register<MSTaskTimeItem>("MSTaskTimeItem");
  ComponentRegistry::Register<MSTaskButton>("MSTaskButton");
  ComponentRegistry::Register<QuestView>("QuestView");
  // Its base QuestHudButton has no entry: it is abstract, and templates can only name concrete
  // buttons such as this one.
  ComponentRegistry::Register<QuestContent>("QuestContent");
  // The classes in UI::View::Task and UI::View::Activity are registered under their short names,
  // without the namespace. Two classes that share a short name in different namespaces would
  // therefore need different strings here.
  ComponentRegistry::Register<UI::View::Task::TaskView>("TaskView");
  ComponentRegistry::Register<UI::View::Task::TitleContainer>("TitleContainer");
  ComponentRegistry::Register<UI::View::Task::TaskItemView>("TaskItemView");
  ComponentRegistry::Register<UI::View::Task::TaskStatusBar>("TaskStatusBar");
  ComponentRegistry::Register<UI::View::Task::TaskRewardBar>("TaskRewardBar");
  ComponentRegistry::Register<UI::View::Activity::BottomItem>("BottomItem");
  ComponentRegistry::Register<HonorStarAnima>("HonorStarAnima");
  ComponentRegistry::Register<GuideView>("GuideView");
  ComponentRegistry::Register<CutScenesView>("CutScenesView");
  ComponentRegistry::Register<CustomNav>("CustomNav");
  ComponentRegistry::Register<UIFocusHelper>("UIFocusHelper");
  // The steps draw a hint, while the controllers below decide when a step ends; OpenBoxItemCtr,
  // for example, sets the target of the GuideStep it holds.
  ComponentRegistry::Register<ClickStep>("ClickStep");
  ComponentRegistry::Register<MoveStep>("MoveStep");
  ComponentRegistry::Register<IntroStep>("IntroStep");
  // The base controller is registered next to its subclasses, so a template can name it directly.
  ComponentRegistry::Register<GuideItemCtr>("GuideItemCtr");
  ComponentRegistry::Register<IntroCtr>("IntroCtr");
  ComponentRegistry::Register<PutPlaneItemCtr>("PutPlaneItemCtr");
  // The spelling of this name, like that of the "Clicl" entries below, is part of the lookup key;
  // correcting it here alone would break the match with templates that use it.
  ComponentRegistry::Register<RetrunPlaneItemCtr>("RetrunPlaneItemCtr");
  ComponentRegistry::Register<BuyPlaneItemCtr>("BuyPlaneItemCtr");
  ComponentRegistry::Register<MergePlaneItemCtr>("MergePlaneItemCtr");
  ComponentRegistry::Register<OpenBoxItemCtr>("OpenBoxItemCtr");
  ComponentRegistry::Register<CostDiamondToSpeedUpCtr>("CostDiamondToSpeedUpCtr");
  ComponentRegistry::Register<ClickCloseSpeedUpCtr>("ClickCloseSpeedUpCtr");
  ComponentRegistry::Register<ClickRankCtr>("ClickRankCtr");
  ComponentRegistry::Register<FreeBonusItemCtr>("FreeBonusItemCtr");
  ComponentRegistry::Register<CliclSuppliesBtnCtr>("CliclSuppliesBtnCtr");
  ComponentRegistry::Register<ClickDialyAirdropBoxBtn>("ClickDialyAirdropBoxBtn");
  ComponentRegistry::Register<CliclUpgradePageBtnCtr>("CliclUpgradePageBtnCtr");
  ComponentRegistry::Register<ClickUpgradeAirlineLevelCtr>("ClickUpgradeAirlineLevelCtr");
}
