/*
 * Asks the player whether advertisements may be personalised and keeps the answer as one integer
 * in the preferences. The readers look it up on each call, so a new choice counts at once.
 * ShowForm puts the request to the "consent" service first, and only a good answer builds the
 * form.
 */
#include "host/local/ads/local_consent.h"

#include "engine/main_thread_dispatcher.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "host/local/plain_card.h"
#include "host/local/service_behaviour.h"

namespace shelfwise {
namespace {

/// 1 for consent, 0 for a refusal.
constexpr auto kChoiceKey = "LocalConsentChoice";

void BuildForm(SceneObject& root, const Callback<>& onChosen) {
  const auto choose = [&root, onChosen](bool consent) {
    return [&root, onChosen, consent] {
      // The choice is stored before onChosen runs, so a caller that reads CanShowAds from there
      // gets the new answer.
      Preferences::SetInt(kChoiceKey, consent ? 1 : 0);
      Preferences::Save();
      root.SetActive(false);
      root.Destroy();
      onChosen();
    };
  };
  SceneObject& card = plain::AddCard(root, "Your privacy choices");
  plain::AddParagraph(card,
                      "May advertisements be chosen for you from data on this device? You can change your mind in the "
                      "settings.\n\nThis test form sends nothing anywhere.");
  plain::AddMainButton(card, "AcceptConsent", "Consent").onClick.Subscribe(&root, choose(true));
  plain::AddButton(card, "DeclineConsent", "Do not consent").onClick.Subscribe(&root, choose(false));
}

}  // namespace

// With nothing stored, GDPR gives 0 and so false, and elsewhere 1 and so true. A stored 0 refuses
// in both cases.
bool LocalConsent::CanShowAds() const { return Preferences::GetInt(kChoiceKey, IsGdpr() ? 0 : 1) == 1; }
bool LocalConsent::IsGdpr() const { return context.behaviour->Gdpr(); }
bool LocalConsent::MustAsk() const { return IsGdpr() && !Preferences::HasKey(kChoiceKey); }

void LocalConsent::ShowForm(Callback<void(std::optional<SdkError>)> done) {
  const auto open = [done](bool ok) {
    if (!ok) return done(SdkError{"FormUnavailable", "The consent form could not be loaded"});
    // A refusal also ends in nullopt, since the error only tells that no form opened.
    const Callback<> onChosen{kNoOwner, [done] { done(std::nullopt); }};
    Scenes::Persistent().Root().BuildChild("ConsentForm", [&](SceneObject& root) { BuildForm(root, onChosen); });
  };
  context.AnswerOnline("consent", OnMainThread<bool>({this, open}));
}

}  // namespace shelfwise
