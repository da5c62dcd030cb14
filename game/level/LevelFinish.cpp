// The end of a level: its result in the active profile, the finish achievements, and either the
// win's celebration with the results window five seconds later or the game-over window at once.
#include <array>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/sound/Music.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/level/MagicWidget.h"
#include "game/level/rules/LevelAchievements.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/units/Man.h"
#include "game/scene/AppRandom.h"
#include "game/shell/LevelResults.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"

namespace {
constexpr const char* kSender = "cMagicWidget";
constexpr float kWalkInStart = 1.0f;   // seconds from the win to the first wave of people
constexpr float kWorkerStart = 3.0f;   // to the first worker leaving for a finish base
constexpr float kRocketStart = 0.5f;   // to the first salute
constexpr float kResultsDelay = 5.0f;  // to the results window
constexpr float kRepeat = 0.5f;        // seconds between two waves, workers or salutes
constexpr int kLoudRockets = 10;       // salutes after this count are silent
constexpr float kSaluteRadius = 64.0f;
constexpr int kFullCrowd = 10;  // members of a crowd that earn its achievement
constexpr int kJoySounds = 4;   // "level_finish_joy0" to "level_finish_joy3"

// The sound step of the n-th salute: 1, -1, 2, -1, 3 over each five, silent after the tenth.
int SaluteSoundStep(int n) {
  // Counts from zero: n = 7 gives 7 % 5 = 2 and so step 2, n = 10 still passes and wraps round to
  // step 1, and 11 is the first count this test turns into -1.
  if (n > kLoudRockets) return -1;
  static constexpr std::array<int, 5> kSteps = {1, -1, 2, -1, 3};
  return kSteps[static_cast<size_t>(n % 5)];
}
}  // namespace

// Ends the level in one pass or two. A level with the final dialogue rule spends its first pass on
// the talk panel and records nothing, so Finish has to be called again to store the result. The
// win branch arms the celebration timers through OnLevelDone; the lost branch opens its window
// directly.
void cMagicWidget::Finish() {
  // While input is held the call changes nothing, so a finish asked for then takes effect only if
  // it is asked for again.
  if (GetInputFlags() & kInputHeld) return;
  SetInputFlags(GetInputFlags() | kDialogueBits);
  const std::string& sName = GetLevelName();
  if (GetRules().Has(kRuleFinalDialogue) && !m_bFinalDialogue) {
    // Set before the panel opens, so that the next pass goes on to the result instead of showing
    // the dialogue again.
    m_bFinalDialogue = true;
    ShowTalkPanel();
    return;
  }
  m_iFinishFlags |= kFinishedBit;  // the objects stop what a running level does
  qel::FadeOutMusic();
  qel::cSound::StopAndDelete(m_pAmbient);
  qel::LogInfo(kSender, "Finish-Level %i",
               (g_pGameApplication ? g_pGameApplication->GetLevelIndex() : 0) + 1);
  GetProfileValue("finish").SetNull();
  GetProfileValue("finish", "level").SetString(sName);
  // Counted before the result is looked at, so lost runs add a pass too.
  cProfileValue passes = GetProfileValue("levels", sName, "passes");
  passes.SetUInt(AddCapped(passes.AsUInt(), 1));
  if (!m_bLost) {
    OnLevelDone();
    GetProfileValue("finish", "game_over").SetBool(false);
    // Must come before SaveLevelTime: the test for an empty last time has to see earlier runs
    // only, not this one.
    GetProfileValue("finish", "first_time").SetBool(GetProfileValue("levels", sName, "last_time").IsEmpty());
    SaveLevelTime(sName, GetTime());
    SaveLevelScore(sName, static_cast<unsigned int>(GetScore()));
    SaveLevelStars(sName, static_cast<unsigned int>(GetStars()));
    // Time, score and stars are already stored here; without the middle object only the
    // achievements are skipped.
    if (!g_pMiddle) return;
    const bool bThree = GetStars() == 3;
    const auto holds = [this](tFinishCondition eCondition) {
      switch (eCondition) {
        case kFinishNoBoatSent:
          return m_bNoBoat;
        case kFinishThreeStarFlag:
          return m_bThreeStarFlag;
        case kFinishNoBarrierStands:
          return m_iLiveBarriers == 0;
        case kFinishBonfireKept:
          return m_bBonfireFlag;
        case kFinishLandingEachNight:
          // The counts must be equal, so a level with no nights and no landings also passes, 0
          // against 0.
          return m_iLandingCount == m_iNightCount;
        case kFinishFullCrowd: {
          const cCrowd* pCrowd = GetCrowd();
          return pCrowd && pCrowd->GetMemberCount() >= kFullCrowd;
        }
      }
      return false;
    };
    for (const tFinishAchievement* pAchievement : FindFinishAchievements(sName)) {
      // With two stars, an achievement marked as needing three is passed over even when its
      // condition holds.
      if (holds(pAchievement->m_eCondition) && (bThree || !pAchievement->m_bThreeStars))
        g_pMiddle->UnlockAchievement(pAchievement->m_pId);
    }
    return;
  }
  GetProfileValue("finish", "game_over").SetBool(true);
  GetProfileValue("finish", "first_time").SetBool(false);
  if (qel::cCtrl* pText = FindControl("game_over", "text", true)) pText->SetText(m_sGameOverText, 0);
  if (g_pMiddle) {
    g_pMiddle->ShowWindow("game_over", kLevelShowMode);
    g_pMiddle->UnlockAchievement("achieve_023");
  }
  qel::PlaySoundOnce("level_failed");
}

// Only arms the four countdowns and plays the sounds; Salute runs them down and does the work when
// each one ends.
void cMagicWidget::OnLevelDone() {
  m_fWalkInTimer = kWalkInStart;
  m_fWorkerTimer = kWorkerStart;
  m_fRocketTimer = kRocketStart;
  m_fResultsTimer = kResultsDelay;
  qel::PlaySoundOnce("level_done");
  const int j = DrawAppRandom15() % kJoySounds;
  qel::PlaySoundOnce(qel::Format("level_finish_joy%i", j));
}

// Pairs the people at home with the buildings by index, one wave per call. With five people and
// three buildings, three are sent, and whoever is still in the base state is collected again half
// a second later.
void cMagicWidget::WalkPeopleIn() {
  const tObjectList vPeople = FindObjectsByType(kTypePerson, -1);
  std::vector<cMan*> vAtHome;
  for (cObject* pPerson : vPeople)
    if (pPerson->GetState() == kUnitInBase) vAtHome.push_back(static_cast<cMan*>(pPerson));
  if (vAtHome.empty()) {
    // Zero stops the waves, because Salute ignores a timer that isn't positive.
    m_fWalkInTimer = 0.0f;
    return;
  }
  m_fWalkInTimer = kRepeat;
  const tObjectList vBuildings = FindObjectsByType(kTypeBuild, -1);
  for (size_t i = 0; i < vAtHome.size() && i < vBuildings.size(); ++i)
    vAtHome[i]->GoTo(static_cast<cGameObject*>(vBuildings[i]), m_iWalkInWave);
  ++m_iWalkInWave;
}

// Sends at most one worker per call. The search restarts from the front each time, so the next
// worker gets a turn only once the earlier one has left the base state or has a finish base.
void cMagicWidget::SendWorkerToFinish() {
  for (cObject* pWorker : FindObjectsByType(kTypeWorker, -1)) {
    if (pWorker->GetState() != kUnitInBase) continue;
    const cGameObject* pBase = static_cast<cMan*>(pWorker)->GetBase();
    if (pBase && pBase->GetType() == kTypeFinishBase) continue;
    SendToFinishBase(static_cast<cGameObject*>(pWorker));
    m_fWorkerTimer = kRepeat;
    return;
  }
  m_fWorkerTimer = 0.0f;
}

// Advances the celebration by fDt seconds. The handlers re-arm or stop their own timers, while
// salutes repeat for as long as this is called.
void cMagicWidget::Salute(float fDt) {
  // True only on the step that takes a running timer to zero or below; after that the timer stays
  // silent until it is set again.
  const auto run = [fDt](float& fTimer) {
    if (fTimer <= 0.0f) return false;
    fTimer -= fDt;
    return fTimer <= 0.0f;
  };
  if (run(m_fWalkInTimer)) WalkPeopleIn();
  if (run(m_fWorkerTimer)) SendWorkerToFinish();
  if (run(m_fRocketTimer)) {
    // Separate declarators are evaluated left to right, which fixes which draw becomes x, y and
    // the last value; as call arguments their order could vary.
    const float r1 = DrawAppFraction(), r2 = DrawAppFraction(), r3 = DrawAppFraction();
    GetSpriteEffects().AddSalute({171.0f + 1024.0f * r1, 768.0f * r2}, kSaluteRadius, 0.3f + 0.3f * r3,
                                 "salute_quiet", SaluteSoundStep(m_iRocketCount));
    ++m_iRocketCount;
    m_fRocketTimer = kRepeat;
  }
  if (run(m_fResultsTimer)) {
    // Set before the results window opens, so the choice about the credits is already in place
    // when it shows.
    if (g_pGameApplication) g_pGameApplication->SetCreditsPending(GetRules().Has(kRuleCreditsAfterResults));
    if (GetRules().Has(kRuleUnlocksExtras)) {
      GetProfileValue("extra_unlocked").SetInt(1);
      if (g_pMiddle) g_pMiddle->GetProfiles().SaveActivePlayer();
    }
    if (g_pMiddle) g_pMiddle->ShowWindow("finish", kLevelShowMode);
    m_fResultsTimer = 0.0f;
  }
}
