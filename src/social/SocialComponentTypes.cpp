/*
 * Binds the club, help-box, rate-us, rank, mail, profile and naming component classes to the
 * strings under which the ComponentRegistry knows them. One function runs straight down a list of
 * Register calls, with the class as template argument and the string as key. No call uses the
 * result of another, and the function keeps no state of its own, so its whole effect is what the
 * registry holds afterwards. It has to run before one of these types is looked up by its string.
 */
#include "social/SocialComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "social/BoxListView.h"
#include "social/CaptainInfoView.h"
#include "social/ClubContent.h"
#include "social/ClubInfoView.h"
#include "social/ClubItem.h"
#include "social/ClubUserItem.h"
#include "social/ClubView.h"
#include "social/HelpBoxItem.h"
#include "social/LeaveClubView.h"
#include "social/CompensationMailView.h"
#include "social/MailContent.h"
#include "social/MailRewardItem.h"
#include "social/MailView.h"
#include "social/NameSettingView.h"
#include "social/EnterRankView.h"
#include "social/EventSceneButton.h"
#include "social/FriendsRankItem.h"
#include "social/PermanentRankButton.h"
#include "social/RankItem.h"
#include "social/RankView.h"
#include "social/TimelyRankButton.h"
#include "social/UserProfileView.h"
#include "social/RankClaimView.h"
#include "social/RankConfirmView.h"
#include "social/RankContactUsView.h"
#include "social/RateUsView.h"

// A new component needs both its header above and a line here. The compiler checks the class but
// not the string, so a misspelt key still builds.
void RegisterSocialComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ClubContent>("ClubContent");
  ComponentRegistry::Register<ClubView>("ClubView");
  ComponentRegistry::Register<ClubItem>("ClubItem");
  ComponentRegistry::Register<ClubInfoView>("ClubInfoView");
  ComponentRegistry::Register<ClubUserItem>("ClubUserItem");
  ComponentRegistry::Register<LeaveClubView>("LeaveClubView");
  ComponentRegistry::Register<BoxListView>("BoxListView");
  ComponentRegistry::Register<HelpBoxItem>("HelpBoxItem");
  ComponentRegistry::Register<RateUsView>("RateUsView");
  ComponentRegistry::Register<EnterRankView>("EnterRankView");
  // This class has no header of its own name in the include list; its declaration comes in through
  // another of the includes, so dropping one that looks unused can break this line.
  ComponentRegistry::Register<EnterEarningsRankView>("EnterEarningsRankView");
  ComponentRegistry::Register<RankClaimView>("RankClaimView");
  ComponentRegistry::Register<RankConfirmView>("RankConfirmView");
  ComponentRegistry::Register<RankContactUsView>("RankContactUsView");
  ComponentRegistry::Register<RankView>("RankView");
  ComponentRegistry::Register<CaptainInfoView>("CaptainInfoView");
  ComponentRegistry::Register<UserProfileView>("UserProfileView");
  ComponentRegistry::Register<NameSettingView>("NameSettingView");
  // The key is the bare class name without the namespaces, so it has to stay distinct from the
  // keys of the global classes.
  ComponentRegistry::Register<UI::View::Main::Item::MailContent>("MailContent");
  ComponentRegistry::Register<UI::View::Mail::MailView>("MailView");
  // The one key that differs from its class name: RewardItem is known as "MailRewardItem".
  ComponentRegistry::Register<UI::View::Mail::RewardItem>("MailRewardItem");
  ComponentRegistry::Register<CompensationMailView>("CompensationMailView");
  ComponentRegistry::Register<RankItem>("RankItem");
  ComponentRegistry::Register<FriendsRankItem>("FriendsRankItem");
  ComponentRegistry::Register<EventSceneButton>("EventSceneButton");
  ComponentRegistry::Register<PermanentRankButton>("PermanentRankButton");
  ComponentRegistry::Register<TimelyRankButton>("TimelyRankButton");
}
