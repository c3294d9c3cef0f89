#pragma once

// Registers the currency counters of the main screen ("MoneyLabel",
// "MoneyScale", "DiamondBtn"), the reward effect windows ("CoinsAnimaView",
// "DiamondAnimaView", "CoinsTopParticleView", "CoinDownView") and their
// particle steering ("ParticlePath"), the feature-unlocked tip
// ("UnlockedTipView") and the free-plane congratulation
// ("ContragulationView"), the HUD buttons ("RightButtonContent", "TapTapBtn",
// "ShopBtn", "BuyPlaneBtn", "StarBtn", "BoosterContent", "BonusContent",
// "PropCardContent", "EventPropItem") and the plane shop's tab bar
// ("SwicherBar"), the supplies window ("SuppliesView") and its card rows
// ("UpgradeCardItem"), the settings' card icon ("CardViewItem") and the card
// flip ("CardAnimCtr"), the card level-up window ("PropCardLevelUpView",
// "CardLevelUpViewAnimCtr"), so templates can carry them, and has
// the reward windows' requests that a close-all drops from the pop-up queue
// pay their rewards. Calling again changes nothing.
void RegisterHudComponentTypes();
