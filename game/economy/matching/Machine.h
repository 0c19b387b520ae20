#pragma once

#include <array>

#include "game/creatures/MachinePod.h"
#include "game/creatures/animation/base/UnicornAnimationBase.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/matching/MatchingHintData.h"
#include "game/frame/audio/Sounds.h"

namespace game::inline economy {

class PopupMatchingHint;

BOOST_DEFINE_ENUM_CLASS(MachineResults, Waiting, Correct, Wrong)
BOOST_DEFINE_ENUM_CLASS(MachineAnimation, Idle, IdleQuestionMark, Correct, Wrong, Processing)

class MatchingMachineAnimations final : public UnicornAnimationBase<MachineAnimation> {};

/// The matching machine. With an adult in each pod it shows the egg that the pair makes, or a refusal; its start button
/// then runs it, sends both home and lays that egg, which bursts out of its window and flies to its slot. A run is
/// saved, and is done again after a restart.
class Machine final : public Component {
public:
    static constexpr float MATCHING_TIME = 2;
    /// The least time from one egg to the next.
    static constexpr float COOLDOWN_TIME = 2;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStarted() override;
    void Tick() override;

    /// False if the pod is taken, or is not this machine's.
    bool TryPutAnimalInPod(BaseAnimalBehaviour& animal, MachinePod& pod);
    /// Also takes it out of the other pod.
    void PutAnimalInPodIfPossible(BaseAnimalBehaviour& animal, MachinePod& pod);
    /// Without a match it shows the hint instead.
    void TryBeginMatching();
    /// For when the player's creatures have changed. Does nothing during a run.
    void RefreshHint();

    bool AreBothPodsEquipped() const { return pods[0]->animal && pods[1]->animal; }
    bool MatchingInProgress() const { return matchingInProgress; }
    bool IsInAWorkingMachine(UnicornTypes kind) const;
    MachineResults Result() const { return result; }

private:
    bool Owns(const MachinePod* pod) const { return pod == pods[0].Get() || pod == pods[1].Get(); }
    void ClearPod(MachinePod& pod);

    void ShowResult();
    void ShowIdle();
    void ShowWrong();
    void ShowEgg(UnicornTypes kind);
    /// The foot of the egg that the window shows, just before the machine.
    Vec3 EggInWindow();
    void PlaySoundHere(Sounds sound) const;
    void BringStartButtonForward(bool forward);

    void RestoreRun();
    void BeginRun();
    /// Lays nothing; whoever sits in a pod may be taken out again.
    void EndRun();
    void FinishRun();
    Task HopOut(Handle<BaseAnimalBehaviour> animal);

    Handle<MatchingMachineAnimations> animList;
    std::array<Handle<MachinePod>, 2> pods;
    Handle<PopupMatchingHint> matchingHint;
    /// Drawn, and tapped, before whoever passes the machine while a pair waits in it.
    Handle<Object> startButton;
    float startButtonZ = 0;
    MatchingHintData recipes{KindCatalogue::Recipes()};

    MachineResults result = MachineResults::Waiting;
    /// What the pair in the pods makes.
    UnicornTypes matchingResult = UnicornTypes::None;
    bool matchingInProgress = false;
    float workingTimer = 0;
    float cooldownTimer = 0;
};

}  // namespace game::inline economy
