#pragma once
// The rule engine of a run, on the player's number: it reacts to the tag of every trigger volume
// and solid track object the number touches. It lives with the player's components because they
// share one template and call it; its rules belong to the track (hence the namespace) and are
// defined there, split by concern over track/trigger_rules.cpp, collision_rules.cpp,
// finish_rules.cpp, fail_rules.cpp and trigger_effects.cpp. This file's source holds the
// lifecycle, the reflection tables and the effects that need nothing of the track.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/haptics/haptics.h"

namespace engine {
class Rigidbody;
class Fracture;
}  // namespace engine

namespace player {
class Number;
class NumberValue;
class ObjectMover;
}  // namespace player

namespace track {

class TriggerController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "TriggerController";
  // The steering limits outside any "Limt" volume.
  static constexpr float kDefaultLimit = 7.6f;
  static constexpr float kBoosterSpeed = 35;
  static constexpr double kBoosterSeconds = 5;
  static constexpr double kSlideSeconds = 4;
  static constexpr double kJumpBlockSeconds = 0.5;
  static constexpr float kLongJumpHeight = 20;

  static constexpr engine::InstanceSlot<TriggerController> Instance{};

  engine::Ref<engine::GameObject> MainCamera;
  bool Iscomplete = false;
  engine::Ref<engine::GameObject> CompleteCameraAngle;
  engine::Ref<engine::Fracture> exploder;
  bool IsJump = false;
  engine::Ref<engine::GameObject> popAnimation;
  bool IsCompleteObstacle = false;
  float shiftAmount = 1;
  engine::Ref<engine::GameObject> CompleteParticle;
  engine::Ref<engine::Animator> ChildAnim;
  engine::Ref<engine::Rigidbody> rb;
  bool IsLastObstacle = false;
  bool IsFail = false;
  engine::Ref<engine::AudioSource> audio;
  std::string NumAddsound, bricksound, spin, JumpSound, WinSound, NeedleSound, PunchSound;
  engine::Ref<engine::GameObject> PopParticlesParent;
  engine::Ref<engine::ParticleSystem> popparticles;
  engine::Ref<engine::Animator> NumberAnim;
  engine::Ref<engine::GameObject> NumParent;
  engine::Ref<engine::ParticleSystem> SplatParticles, SplatParticlesRed;
  engine::Ref<engine::AudioSource> DecreaseNumAudio;
  // Template of the sign that rises from a taken gate (a FloatingLabel); none: no sign.
  engine::Ref<engine::GameObject> GateLabel;
  engine::Ref<engine::GameObject> admultiplier;
  int RewAddition = 0;
  bool IsClashComplete = false;
  bool IsStairEnding = false;
  engine::Ref<engine::GameObject> LastTriggerNum;
  bool isonMid = false;
  engine::Ref<engine::GameObject> colliedObject, reducabelObject;
  bool onetime = false;
  int finalNumber = 0;
  bool IscenterlineTrigger = false;
  bool isOnReducAble = false;
  float ScaleDownSpeed = 11;
  bool IsHapticContinous = false;
  bool isCollided = false;
  bool ontimeReload = false;
  float numtodecrease = 0;
  bool IsNotDestroy = false;
  engine::Ref<engine::Animator> ReviveNoThanks;
  engine::Ref<engine::GameObject> CoinAnim;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& c) override;
  void onCollisionStay(const engine::Collision& c) override;
  void onCollisionExit(const engine::Collision& c) override;

  // ---- fail, revive and replay
  void FailOnZero();
  engine::Routine ReplayGame(float time);
  engine::Routine BreakNum();
  void OnClickNoThanksRevivePannel();
  void Revive();
  void OnClickWatchAdRevivePannel();
  void ReviveSuccessFull();

  // ---- finish
  // The one latch of the level's completion, shared by the finish obstacles, the finish number and
  // the stairs: once a level is complete, later contacts with the finish complete nothing.
  bool levelCompleted() const { return levelCompleted_; }
  void StairComplete();
  void FreezePosition(bool freezeX, bool freezeY, bool freezeZ);
  void FalseBool() { isonMid = false; }
  engine::Routine CompleteLevel();
  void Reward();
  void AddAnimationNumber();
  void adanim();
  void MultiplierReward();
  void RewardValeMultiply();
  void AdditionReward();

  // ---- run by name after a delay
  void DisAbleDownMove();
  void IncreaseSpeed();
  void OffReducableSound();
  void startReverseAgain() { onetime = false; }

  // Plays a clip once on the rule engine's audio source, when it has one.
  void playOneShot(const std::string& clip);
  // Plays a haptics preset, only while the "Haptics" setting reads 0 (vibration on). Returns
  // whether it played.
  bool vibrate(engine::HapticPreset preset);

  static void reflect(engine::TypeBuilder<TriggerController>& b);

  // ---- the rules entering a trigger volume runs, by the volume's tag
  // The tags with a rule, in the order they are tried.
  static std::vector<std::string> triggerRuleTags();
  // Known tags that entering a volume of ignores on purpose (other contacts or components read them).
  static constexpr const char* kIgnoredOnEnter[] = {"Limt",      "ReduceAble", "NumberFinish", "PlayerNo", "PlayerBase",
                                                    "EnemyBase", "EnemyNo",    "HoleDown",     "Player",   "Ground"};
  // One line per tag with more than one rule and per known tag neither ruled nor ignored.
  static std::vector<std::string> triggerRuleProblems();

 private:
  // True the first time only; every completion path takes it before counting the level.
  bool claimCompletion();
  bool levelCompleted_ = false;
  // The game-time guard: every run ends.
  void guardRunTime();
  bool runStarted_ = false, runGuarded_ = false;
  int levelAtStart_ = 0;
  double runSeconds_ = 0;
  // The finish row: whether a block is still unbroken, and the completion at the block reached.
  bool finishObstacleLeft() const;
  void stopAtFinishObstacle(player::Number& number);

  // ---- trigger rules, one per tag
  struct TriggerRule {
    const char* tag;
    // Runs the rule; true ends the handling (a gate too large, a collectable's magnet range).
    bool (*handle)(TriggerController& self, engine::Collider& other);
  };
  static const std::vector<TriggerRule>& triggerRules();
  void speedBooster();
  void parentTrack(engine::Collider& other);
  void magnet(engine::Collider& other);
  void finishLineStair();
  void holeDrop();
  void clash(engine::Collider& other);
  void holeTrack(engine::Collider& other);
  void multiplyGate(engine::Collider& other);
  void rewardedAddition(engine::Collider& other);
  void rewardMultiplier(engine::Collider& other);
  bool gate(engine::Collider& other);
  bool collectable(engine::Collider& other);
  void fallOff();
  void jump(engine::Collider& other);
  void centerLine(engine::Collider& other);
  void cameraValues(engine::Collider& other);
  void greaterNumber();
  void completeRunIn(engine::Collider& other);
  void completeObstacle(engine::Collider& other);

  // ---- collision rules
  void reducibleEnter();
  void reducibleStay(engine::GameObject& obstacle);
  void reducibleExit(engine::GameObject& obstacle);
  void reducibleCountDown();
  void cutterStay();
  void crashIntoCollectable(engine::GameObject& collectable);
  void numberFinish();
  // The finish phase: the camera turns every frame; the number's drift moves a physics body, so it
  // runs every physics step and holds at any frame time.
  void turnFinishCamera();
  void driftToFinish();

  engine::Routine OffBooster();
  engine::Routine NumberAddUp();
  engine::Routine JumpFalse();

  // ---- shared effects
  void additionPop(int added);
  void multiplicationPopScale();
  void popParticles();
  // The gate's sign rising from it in the colour it shows; call before the gate is hidden.
  void floatGateLabel(engine::GameObject& gate, const std::string& text);
  void playPop();
  void setValue(int v);
  int value() const;
  void updateNumberMaterials();
  void sendEvent(const std::string& text);
  std::string levelText() const;
  int levelNo() const;
  void setMoverEnabled(bool on);
  void setMoveSpeed(float s);
  void reloadGameplay();
  void completeCommon();
  void setFracture(float radius, float force, int count);
  void hideMenuButtons();
  void raiseDigits();

  player::Number* number() const;
  player::NumberValue* numberValue() const;
  player::ObjectMover* mover() const;
};

}  // namespace track
